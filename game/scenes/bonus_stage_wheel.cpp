/*
 * Builds the wheel as a small hierarchy: a fixed stand that holds the turning wheel body and,
 * beside it, the pointer. BuildWheelOfFortune sets up the body and its WheelOfFortune component
 * first, then lays the segments around the circle, and adds the pointer last because it needs that
 * component. The colliders and WheelItem components sit on the body itself, while the pictures are
 * children that follow its rotation. One running start angle feeds the collider, the painted wedge
 * and the label of a segment, which keeps what the player sees in line with what the pointer hits.
 */
#include "game/scenes/bonus_stage_wheel.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/wheel_item.h"
#include "game/minigames/wheel_of_fortune.h"
#include "game/minigames/wheel_pointer.h"
#include "game/minigames/wheel_sounds.h"
#include "game/scenes/palette.h"

namespace sarvoli {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Drawing order from back to front. The star on the hub uses kHubOrder + 1, the same value as the
// pointer, which does no harm because one is at the centre and the other above the rim.
constexpr int kRimOrder = 10;
constexpr int kSegmentOrder = 11;
constexpr int kLabelOrder = 12;
constexpr int kHubOrder = 13;
constexpr int kPointerOrder = 14;
// The wedge's outline follows the arc in steps of at most this many degrees.
constexpr float kArcStep = 10;
constexpr float kRimWidth = 0.16f;

engine::SpriteRenderer* AddSprite(GameObject& object, engine::Sprite sprite, Vec2 size, int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite), size);
    renderer->sortingOrder = order;
    return renderer;
}

// Angles run anticlockwise from the right: 0 degrees gives (radius, 0) and 90 degrees gives (0,
// radius), the top of the wheel.
Vec2 OnCircle(float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// The segment's collider: the wedge from the centre out to the rim.
std::vector<Vec2> Wedge(float radius, float start, float sweep) {
    std::vector<Vec2> points{{0, 0}};
    // A sweep of 45 gives ceil(4.5) = 5 steps of 9 degrees, so 6 points on the arc plus the
    // centre. The minimum of one step keeps a zero sweep from dividing by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kArcStep)));
    // The loop includes both ends, so the last point of one wedge falls where the next wedge
    // begins and no gap opens between neighbouring colliders.
    for (int k = 0; k <= steps; ++k) {
        points.push_back(OnCircle(radius, start + sweep * static_cast<float>(k) / static_cast<float>(steps)));
    }
    return points;
}

std::string PrizeLabel(const WheelSegment& segment) {
    // An amount of 5 reads "5k" for money and "×5" for any other prize.
    return segment.bonusItem == WheelItem::BonusItem::Money ? fmt::format("{}k", segment.bonusAmount)
                                                            : fmt::format("×{}", segment.bonusAmount);
}

// The prize's picture and amount along the middle of the segment, reading outwards.
void AddPrizeLabel(GameObject& segmentObject, const WheelAssets& wheel, const WheelSegment& segment,
                   float middle) {
    engine::Scene& scene = *segmentObject.scene();
    GameObject* picture = scene.CreateObject("Picture", &segmentObject);
    // The picture lies nearer the rim, where the wedge is wider, and the amount further in at 0.52
    // of the radius.
    picture->transform().SetLocalPosition(OnCircle(wheel.radius * 0.78f, middle));
    // Turning by middle - 90 points the top of the label outwards: a segment centred at 90
    // degrees, the top, gets no rotation, and one centred at 180 is turned by 90.
    picture->transform().SetLocalRotation(middle - 90);
    // The prize's enum value is the index, so the pictures must be listed in the order of
    // WheelItem::BonusItem.
    AddSprite(*picture, engine::MakeEmojiSprite(wheel.pictures[static_cast<std::size_t>(segment.bonusItem)]),
              {0.55f, 0.55f}, kLabelOrder)
        ->preserveAspect = true;
    GameObject* amount = scene.CreateObject("Amount", &segmentObject);
    amount->transform().SetLocalPosition(OnCircle(wheel.radius * 0.52f, middle));
    amount->transform().SetLocalRotation(middle - 90);
    AddSprite(*amount, engine::MakeTextSprite(PrizeLabel(segment), Color::White), {0.9f, 0.4f}, kLabelOrder)
        ->preserveAspect = true;
}

void AddSegment(GameObject& wheelObject, const WheelAssets& wheel, const WheelSegment& segment, float start,
                int index) {
    // Part of the wheel's body, so it turns with it inside the physics; only the pointer's ray looks for it.
    auto* collider =
        wheelObject.AddComponent<engine::PolygonCollider2D>(Wedge(wheel.radius, start, segment.sweep));
    collider->SetTrigger(true);
    // The items of the whole wheel share one game object, so each keeps its own collider; that is
    // what ties a ray hit to a particular segment.
    wheelObject.AddComponent<WheelItem>(segment.bonusItem, segment.bonusAmount, collider);
    GameObject* object = wheelObject.scene()->CreateObject(fmt::format("Segment{}", index), &wheelObject);
    engine::SpriteRecipe pie;
    pie.shape = engine::ShapeKind::PieSegment;
    pie.fill = segment.colour;
    pie.outline = palette::kCream;
    pie.outlineWidth = 0.006f;
    pie.startDegrees = start;
    pie.sweepDegrees = segment.sweep;
    // The sprite covers the full circle although just one wedge of it is painted. Its centre is
    // therefore the wheel's centre, and the child needs no offset.
    AddSprite(*object, engine::MakeShapeSprite(std::move(pie)), {2 * wheel.radius, 2 * wheel.radius},
              kSegmentOrder);
    AddPrizeLabel(*object, wheel, segment, start + segment.sweep / 2);
}

void AddRimAndHub(GameObject& wheelObject, const WheelAssets& wheel) {
    engine::SpriteRecipe rim;
    rim.shape = engine::ShapeKind::Ring;
    rim.fill = palette::kWoodDark;
    // The hole is given as a fraction of the outer radius. For a wheel of radius 2 it is 2 / 2.16,
    // about 0.93, so the ring starts where the wedges end.
    rim.innerRadius = wheel.radius / (wheel.radius + kRimWidth);
    const float rimSize = 2 * (wheel.radius + kRimWidth);
    AddSprite(wheelObject, engine::MakeShapeSprite(std::move(rim)), {rimSize, rimSize}, kRimOrder);
    GameObject* hub = wheelObject.scene()->CreateObject("Hub", &wheelObject);
    AddSprite(*hub, engine::MakeShapeSprite(engine::ShapeKind::Circle, palette::kWoodDark), {0.8f, 0.8f},
              kHubOrder);
    GameObject* star = wheelObject.scene()->CreateObject("Star", hub);
    AddSprite(*star, engine::MakeEmojiSprite("⭐"), {0.55f, 0.55f}, kHubOrder + 1)->preserveAspect = true;
}

// The pointer's tip sits just above the rim; the ray it casts starts there.
void AddPointer(GameObject& stand, const WheelAssets& wheel, WheelOfFortune& wheelOfFortune) {
    engine::Scene& scene = *stand.scene();
    GameObject* pointer = scene.CreateObject("WheelPointer", &stand);
    // The gap is measured from the edge of the wedges, not of the rim, so it has to exceed
    // kRimWidth for the tip to clear the rim.
    pointer->transform().SetLocalPosition({0, wheel.radius + wheel.pointerGap});
    pointer->AddComponent<WheelPointer>()->wheelObject = &wheelOfFortune;
    engine::SpriteRecipe arrow;
    arrow.shape = engine::ShapeKind::Polygon;
    arrow.fill = palette::kAccent;
    arrow.outline = palette::kInk;
    arrow.outlineWidth = 0.06f;
    arrow.points = {{0, 1}, {1, 1}, {0.5f, 0}};
    GameObject* picture = scene.CreateObject("Arrow", pointer);
    // The arrow is 0.64 high with its tip at the bottom, so raising it by half of that puts the
    // tip exactly on the pointer's origin. Change both numbers together.
    picture->transform().SetLocalPosition({0, 0.32f});
    AddSprite(*picture, engine::MakeShapeSprite(std::move(arrow)), {0.5f, 0.64f}, kPointerOrder);
}

}  // namespace

WheelOfFortune* BuildWheelOfFortune(engine::Scene& scene, const WheelAssets& wheel, Vec2 centre) {
    // The stand holds the turning wheel and the pointer that stays put above it.
    GameObject* stand = scene.CreateObject("WheelStand");
    stand->transform().SetPosition(centre);
    GameObject* object = scene.CreateObject("Wheel", stand);
    // The tag goes on the body because the segment colliders are components of this object, not of
    // the segment children.
    object->SetTag(std::string(WheelItem::kTag));
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    // Without this the body would fall, as nothing else holds it on the stand.
    body->SetGravityScale(0);
    body->SetMass(wheel.mass);
    body->SetAngularDrag(wheel.angularDrag);
    // Only a body that may sleep ever reaches an angular velocity of exactly 0, which is when it pays.
    body->SetSleepingAllowed(true);
    auto* sound = object->AddComponent<engine::AudioSource>();
    sound->SetPlayOnAwake(false);
    sound->SetClip(wheel_sounds::SpinSound());

    auto* wheelOfFortune = object->AddComponent<WheelOfFortune>();
    wheelOfFortune->spinPower = wheel.spinPower;
    for (std::size_t k = 0; k < wheel.pictures.size(); ++k) {
        // Uses the same index as the segment labels, so a prize has the same picture on the wheel
        // and in bonusImage.
        wheelOfFortune->bonusImage[k] = engine::MakeEmojiSprite(wheel.pictures[k]);
    }
    AddRimAndHub(*object, wheel);
    // The first segment starts at the top, under the pointer, and the others follow anticlockwise.
    // Sweeps of 40 and 50 would cover 90 to 130 and 130 to 180; the sweeps have to add up to 360
    // to close the circle.
    float start = 90;
    for (std::size_t i = 0; i < wheel.segments.size(); ++i) {
        AddSegment(*object, wheel, wheel.segments[i], start, static_cast<int>(i));
        start += wheel.segments[i].sweep;
    }
    AddPointer(*stand, wheel, *wheelOfFortune);
    return wheelOfFortune;
}

}  // namespace sarvoli
