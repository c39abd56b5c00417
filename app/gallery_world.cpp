/*
 * Fills the middle of the screen, between the two canvas panels, with objects of the world: emoji,
 * shapes, a text, a generated picture, confetti and the wheel. Their places are written as screen
 * pixels and turned into metres by WorldAt, which holds only while the camera keeps the position
 * and size that BuildWorld leaves it with. SpriteAt makes the sprite objects. Sorting orders
 * settle what covers what around the wheel: hub 1, pointer 2, confetti 3.
 */
#include "app/gallery_world.h"

#include <array>
#include <cmath>
#include <memory>

#include "app/gallery_layout.h"
#include "app/gallery_wheel.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace sarvoli::app::gallery {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kWheelCentre{640, 470};
constexpr float kWheelMetres = 3.25f;  // 234 pixels: whole pixels keep the software renderer's turns exact

// With a parent, `screen` is ignored and the object sits at the parent's origin, which is why the
// wheel's parts pass {}. Without one, `screen` gives its place in the world.
GameObject* SpriteAt(engine::Scene& scene, GameObject* parent, std::string name, Vec2 screen, Sprite sprite,
                     Vec2 metres) {
    GameObject* object = scene.CreateObject(std::move(name), parent);
    object->transform().SetLocalPosition(parent ? Vec2{} : WorldAt(screen));
    object->AddComponent<engine::SpriteRenderer>(std::move(sprite), metres)->preserveAspect = true;
    return object;
}

void BuildEmojiRow(engine::Scene& scene) {
    constexpr std::array kEmoji{"🍜", "🥣", "🍗", "🌶️", "👨‍👩‍👧", "🇮🇩"};
    for (std::size_t i = 0; i < kEmoji.size(); ++i) {
        // The centres run from 470 to 470 + 68 * 5 = 810. A picture is at most 0.8 * 72 = 57.6
        // pixels wide, so about 10 pixels stay free between neighbours.
        SpriteAt(scene, nullptr, "Emoji", {470 + 68.0f * static_cast<float>(i), 110},
                 engine::MakeEmojiSprite(kEmoji[i]), {0.8f, 0.8f});
    }
}

// One recipe carries the settings for all the kinds in the shape row, such as corner radius, inner
// radius, angles and points. The ten points draw a five-pointed star, taking outer tips and inner
// notches in turn, so their order matters.
engine::SpriteRecipe ShapeRecipe(ShapeKind kind, Color fill) {
    engine::SpriteRecipe recipe;
    recipe.shape = kind;
    recipe.fill = fill;
    recipe.outline = kInk;
    recipe.outlineWidth = 0.06f;
    recipe.cornerRadius = 0.25f;
    recipe.innerRadius = 0.55f;
    recipe.startDegrees = 30;
    recipe.sweepDegrees = 120;
    recipe.points = {{0.5f, 1},     {0.62f, 0.62f}, {1, 0.6f},     {0.7f, 0.38f}, {0.8f, 0},
                     {0.5f, 0.22f}, {0.2f, 0},      {0.3f, 0.38f}, {0, 0.6f},     {0.38f, 0.62f}};
    return recipe;
}

void BuildShapeRow(engine::Scene& scene) {
    constexpr std::array kShapes{
        ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Circle, ShapeKind::Ellipse,
        ShapeKind::Ring,      ShapeKind::PieSegment,       ShapeKind::Polygon};
    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        // The colours must fit a byte: the last shape, i = 6, gets red 110 and green 210, but at i
        // = 10 green would reach 270 and wrap round.
        const Color fill = Color::FromRgba8(static_cast<std::uint8_t>(230 - 20 * i),
                                            static_cast<std::uint8_t>(120 + 15 * i), 90);
        const Vec2 metres = kShapes[i] == ShapeKind::Ellipse ? Vec2{0.75f, 0.45f} : Vec2{0.65f, 0.65f};
        GameObject* shape = SpriteAt(scene, nullptr, "Shape", {467 + 57.0f * static_cast<float>(i), 190},
                                     engine::MakeShapeSprite(ShapeRecipe(kShapes[i], fill)), metres);
        // SpriteAt keeps a sprite's proportions; here they have to give way so that the ellipse
        // can fill its 0.75 by 0.45 box.
        shape->GetComponent<engine::SpriteRenderer>()->preserveAspect = false;
    }
}

// A picture made in code: a warm gradient with a checker of soft squares.
Sprite GeneratedPicture() {
    auto image = std::make_shared<engine::ImagePixels>();
    constexpr int kSide = 64;
    image->width = kSide;
    image->height = kSide;
    image->rgba.reserve(kSide * kSide * 4);
    // Pixels are added row by row, four bytes each. Doubling x or y gives at most 126, so nothing
    // leaves the byte range: red falls from 255 to 129 down the picture and green climbs from 120
    // to 246 across it.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Squares are 8 pixels a side: at x 8, y 0 the sum is 1 and the square dark, at x 8, y
            // 8 it is 2 and light.
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            image->rgba.push_back(static_cast<std::uint8_t>(255 - y * 2));
            image->rgba.push_back(static_cast<std::uint8_t>(120 + x * 2));
            image->rgba.push_back(static_cast<std::uint8_t>(light ? 200 : 90));
            image->rgba.push_back(255);
        }
    }
    return engine::MakeImageSprite(std::move(image), "image:gallery-gradient");
}

GameObject* BuildWheel(engine::Scene& scene) {
    GameObject* wheel = scene.CreateObject("Wheel");
    wheel->transform().SetLocalPosition(WorldAt(kWheelCentre));
    constexpr std::array kColors{Color::FromRgba8(231, 76, 60),  Color::FromRgba8(241, 196, 15),
                                 Color::FromRgba8(46, 204, 113), Color::FromRgba8(52, 152, 219),
                                 Color::FromRgba8(155, 89, 182), Color::FromRgba8(230, 126, 34)};
    // Six colours give 60 degrees each, so the third segment starts at 120. All segments have the
    // whole wheel's size and centre; only their angles set them apart.
    const float sweep = 360.0f / kColors.size();
    for (std::size_t i = 0; i < kColors.size(); ++i) {
        engine::SpriteRecipe segment;
        segment.shape = ShapeKind::PieSegment;
        segment.fill = kColors[i];
        segment.outline = Color::White;
        segment.outlineWidth = 0.012f;
        segment.startDegrees = sweep * static_cast<float>(i);
        segment.sweepDegrees = sweep;
        SpriteAt(scene, wheel, "Segment", {}, engine::MakeShapeSprite(std::move(segment)),
                 {kWheelMetres, kWheelMetres});
    }
    GameObject* hub = SpriteAt(scene, wheel, "Hub", {}, engine::MakeEmojiSprite("⭐"), {0.7f, 0.7f});
    hub->GetComponent<engine::SpriteRenderer>()->sortingOrder = 1;
    auto* body = wheel->AddComponent<engine::Rigidbody2D>();
    // Without this the wheel would fall instead of turning in place. GalleryWheel, added below,
    // finds this body when it spins.
    body->SetGravityScale(0);
    body->SetAngularDrag(0.8f);
    wheel->AddComponent<GalleryWheel>();
    engine::SpriteRecipe pointer = ShapeRecipe(ShapeKind::Polygon, kInk);
    // A flat edge at y 1 and a tip at y 0. The marker's centre is 122 pixels above the wheel's,
    // whose radius is 117, so the tip reaches over the rim.
    pointer.points = {{0, 1}, {1, 1}, {0.5f, 0}};
    pointer.outline = Color::Clear;
    GameObject* marker = SpriteAt(scene, nullptr, "Pointer", {kWheelCentre.x, kWheelCentre.y - 122},
                                  engine::MakeShapeSprite(std::move(pointer)), {0.35f, 0.4f});
    marker->GetComponent<engine::SpriteRenderer>()->sortingOrder = 2;
    return wheel;
}

void BuildConfetti(engine::Scene& scene) {
    GameObject* fountain = scene.CreateObject("Confetti");
    fountain->transform().SetLocalPosition(WorldAt({780, 640}));
    auto* emitter = fountain->AddComponent<engine::ParticleEmitter>();
    emitter->emission.rateOverTime = 14;
    // At 14 pieces a second, each living 2.4 seconds at most, about 34 are alive at once, so this
    // cap is not reached.
    emitter->maxParticles = 80;
    emitter->lifetime = {1.6f, 2.4f};
    emitter->startSpeed = {3.5f, 5};
    emitter->coneDegrees = 40;
    emitter->gravity = {0, -4};
    emitter->startSize = {0.12f, 0.22f};
    emitter->angularVelocity = {-360, 360};
    emitter->endColor = Color{1, 1, 1, 0};
    emitter->palette = {Color::FromRgba8(231, 76, 60), Color::FromRgba8(241, 196, 15),
                        Color::FromRgba8(46, 204, 113), Color::FromRgba8(52, 152, 219)};
    emitter->sprites = {engine::MakeShapeSprite(ShapeKind::Rectangle, Color::White),
                        engine::MakeShapeSprite(ShapeKind::Circle, Color::White)};
    emitter->sortingOrder = 3;
}

}  // namespace

GameObject* BuildWorld(engine::Scene& scene) {
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>()->backgroundColor = kBackground;
    BuildEmojiRow(scene);
    BuildShapeRow(scene);
    SpriteAt(scene, nullptr, "TextSprite", {575, 262}, engine::MakeTextSprite("Mirot 🍜 15 K", kAccent),
             {3.0f, 0.6f});
    SpriteAt(scene, nullptr, "Picture", {770, 262}, GeneratedPicture(), {0.9f, 0.9f});
    BuildConfetti(scene);
    // The wheel is the one object handed back, so that the caller can reach its GalleryWheel.
    return BuildWheel(scene);
}

}  // namespace sarvoli::app::gallery
