/*
 * Provides the scenery behind the stall for day, noon and night, two versions of each. A Look
 * holds the colours, emoji and offsets of one scenery; Background wraps it in a template whose
 * function draws sky, skyline and, if asked, lamps from flat shapes. BuildGameplayBackground
 * builds no scenery itself: it creates the BackgroundHandler and gives it the three lists of
 * templates.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/background_handler.h"
#include "game/scenes/gameplay_parts.h"
#include "game/scenes/palette.h"

namespace sarvoli {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Behind everything else of the level.
constexpr int kSkyOrder = -100;
// The gaps of five leave room for steps within a layer: the sky uses up to -98, the house windows
// -94 and the lamps -84.
constexpr int kFarOrder = -95;
constexpr int kNearOrder = -90;
constexpr int kLightOrder = -85;
// Wide enough for the widest phones at the camera's 7.2 m view height.
constexpr float kWidth = 20;
// Slightly more than the 7.2 m view, which leaves 0.1 spare above and below.
constexpr float kHeight = 7.4f;
constexpr float kStreetTop = -0.9f;

// The looks below fill these fields by position, so a new field belongs at the end, with a
// default, or every look must change.
struct Look {
    const char* name;
    Color sky;
    Color skyLow;  // the band above the roofs
    const char* celestial;
    Vec2 celestialAt;
    std::vector<const char*> decorations;  // clouds or stars, spread over the sky
    Color buildings;
    Color windows;
    bool lights = false;  // a string of lamps over the stall and lit windows
    float skylineShift = 0;
};

// Stretches the sprite to `size` by default, as flat shapes need; emoji and lamps pass true to
// keep their proportions.
void Sprite(GameObject& parent, const std::string& name, engine::Sprite sprite, Vec2 at, Vec2 size, int order,
            bool keepAspect = false) {
    GameObject* object = parent.scene()->CreateObject(name, &parent);
    object->transform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(std::move(sprite), size);
    renderer->sortingOrder = order;
    renderer->preserveAspect = keepAspect;
}

engine::Sprite Fill(Color colour) {
    return engine::MakeShapeSprite(engine::ShapeKind::Rectangle, colour);
}

void BuildSky(GameObject& root, const Look& look) {
    Sprite(root, "Sky", Fill(look.sky), {0, 0}, {kWidth, kHeight}, kSkyOrder);
    Sprite(root, "Horizon", Fill(look.skyLow), {0, -0.2f}, {kWidth, 2.2f}, kSkyOrder + 1);
    Sprite(root, "Celestial", engine::MakeEmojiSprite(look.celestial), look.celestialAt, {1.1f, 1.1f},
           kSkyOrder + 2, true);
    for (std::size_t i = 0; i < look.decorations.size(); ++i) {
        // Clouds or stars stand 2.3 apart and alternate between heights 2.9 and 2.45. The
        // skyline's shift moves them too, so the second version of a look differs in its sky as
        // well.
        const float x = -5.5f + 2.3f * static_cast<float>(i) + look.skylineShift;
        const float y = 2.9f - 0.45f * static_cast<float>(i % 2);
        Sprite(root, "Sky" + std::to_string(i), engine::MakeEmojiSprite(look.decorations[i]), {x, y},
               {0.7f, 0.7f}, kSkyOrder + 2, true);
    }
}

// Houses along the street behind the stall, each with two windows.
void BuildSkyline(GameObject& root, const Look& look) {
    constexpr int kHouses = 9;
    for (int i = 0; i < kHouses; ++i) {
        // The remainder runs 3, 2, 1, 0 and repeats, so heights step through 3.1, 2.6, 2.1 and
        // 1.6: varied, yet the same on each build.
        const float height = 1.6f + 0.5f * static_cast<float>((i * 7 + 3) % 4);
        // Houses are 2.0 wide and 2.2 apart, which leaves a gap of 0.2 between neighbours.
        const float x = -9 + 2.2f * static_cast<float>(i) + look.skylineShift;
        const float base = kStreetTop + 0.3f;
        const std::string name = "House" + std::to_string(i);
        Sprite(root, name, Fill(look.buildings), {x, base + height / 2}, {2.0f, height}, kFarOrder);
        for (int w = 0; w < 2; ++w) {
            Sprite(root, name + "Window" + std::to_string(w), Fill(look.windows),
                   {x - 0.45f + 0.9f * static_cast<float>(w), base + height - 0.55f}, {0.45f, 0.45f},
                   kFarOrder + 1);
        }
    }
    Sprite(root, "Street", Fill(palette::kWoodDark), {0, kStreetTop - 1.6f}, {kWidth, 3.2f}, kNearOrder);
    // The pavement reaches up to -0.55 and the houses start at -0.6, so it covers their feet and
    // no sky shows between them.
    Sprite(root, "Pavement", Fill(palette::kMuted), {0, kStreetTop + 0.1f}, {kWidth, 0.5f}, kNearOrder);
}

// Warm lamps on a line above the customers.
void BuildLights(GameObject& root) {
    constexpr int kLamps = 13;
    Sprite(root, "LampWire", Fill(palette::kInk), {0, 3.05f}, {kWidth, 0.03f}, kLightOrder);
    for (int i = 0; i < kLamps; ++i) {
        // Thirteen lamps run evenly from -6.6 to 6.6. Every second one hangs 0.12 lower, so the
        // string does not look ruled.
        const float x = -6.6f + 1.1f * static_cast<float>(i);
        const float y = 2.95f - 0.12f * static_cast<float>(i % 2);
        Sprite(root, "Lamp" + std::to_string(i),
               engine::MakeShapeSprite(engine::ShapeKind::Circle, Color::FromRgba8(255, 214, 110)), {x, y},
               {0.18f, 0.18f}, kLightOrder + 1, true);
    }
}

// The look is copied into the function. A reference would dangle, since the second version is a
// local of Versions and is gone before the template is used.
engine::Template Background(const Look& look) {
    return {look.name, false, [look](GameObject& root) {
                BuildSky(root, look);
                BuildSkyline(root, look);
                if (look.lights) {
                    BuildLights(root);
                }
            }};
}

// Two versions of a look: the second moves the houses along the street and the sun or moon across the sky.
std::vector<engine::Template> Versions(const Look& first, float skylineShift, Vec2 celestialAt) {
    // Starts as a full copy, so colours, decorations, lights and the name stay the same in both
    // versions.
    Look second = first;
    second.skylineShift = skylineShift;
    second.celestialAt = celestialAt;
    return {Background(first), Background(second)};
}

const Look kMorning{"Day",
                    palette::kSky,
                    Color::FromRgba8(200, 232, 245),
                    "☀️",
                    {5.2f, 2.8f},
                    {"☁️", "☁️", "☁️"},
                    Color::FromRgba8(236, 214, 178),
                    Color::FromRgba8(150, 190, 210)};
const Look kAfternoon{"Noon",
                      Color::FromRgba8(246, 178, 107),
                      Color::FromRgba8(252, 214, 150),
                      "☀️",
                      {5.3f, 2.1f},
                      {"☁️", "☁️"},
                      Color::FromRgba8(214, 150, 110),
                      Color::FromRgba8(255, 226, 160)};
// The one look that sets `lights`; the others leave it at false. Its windows have the same warm
// yellow as the lamps.
const Look kNight{"Night",
                  Color::FromRgba8(28, 36, 72),
                  Color::FromRgba8(52, 60, 104),
                  "🌙",
                  {-5.0f, 2.8f},
                  {"✨", "⭐", "✨", "✨", "⭐"},
                  Color::FromRgba8(62, 58, 88),
                  Color::FromRgba8(255, 214, 110),
                  true};

}  // namespace

void BuildGameplayBackground(GameplayParts& parts) {
    auto* handler = parts.scene.CreateObject("Background")->AddComponent<BackgroundHandler>();
    handler->backgroundDay = Versions(kMorning, 1.1f, {-5.0f, 2.9f});
    // The noon sun keeps its place in both versions; there only the houses and clouds move, 0.8 to
    // the left.
    handler->backgroundNoon = Versions(kAfternoon, -0.8f, kAfternoon.celestialAt);
    handler->backgroundNight = Versions(kNight, 0.9f, {5.2f, 2.9f});
}

}  // namespace sarvoli
