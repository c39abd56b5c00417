#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/vec2.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Building blocks of the gallery's screen, laid out like the screen itself: positions from the parent's
// top-left corner with y down, in canvas units (pixels at 1280 × 720).
namespace sarvoli::app::gallery {

inline constexpr engine::Color kInk = engine::Color::FromRgba8(70, 45, 30);
inline constexpr engine::Color kPanel = engine::Color::FromRgba8(255, 249, 238);
inline constexpr engine::Color kAccent = engine::Color::FromRgba8(226, 110, 60);
inline constexpr engine::Color kAccentSoft = engine::Color::FromRgba8(246, 200, 150);
inline constexpr engine::Color kBackground = engine::Color::FromRgba8(245, 228, 200);

// Pixels per metre of the gallery's camera (orthographic size 5 over 720 pixels).
inline constexpr float kPixelsPerMetre = 72;

// A child of `parent` placed by its top-left corner.
engine::GameObject* Element(engine::Scene& scene, engine::GameObject* parent, std::string name,
                            engine::Vec2 topLeft, engine::Vec2 size);
// A child that fills its parent.
engine::GameObject* Filling(engine::Scene& scene, engine::GameObject* parent, std::string name);

engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, std::string name, engine::Vec2 topLeft,
                    engine::Vec2 size, std::string text, float fontSize);
engine::Image* Picture(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::Vec2 topLeft, engine::Vec2 size, engine::Sprite sprite,
                       engine::Color color = engine::Color::White);
// A rounded button with a label; `sprite` is the button's picture (a rounded rectangle when empty).
engine::Button* MakeButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::Vec2 topLeft, engine::Vec2 size, std::string label,
                           engine::Color color = kAccent);
// A rounded rectangle; `corner` is the corner radius as a fraction of the smaller side.
engine::Sprite RoundedBox(engine::Color fill, float corner = 0.25f);

// A screen point (pixels, y down) as a world position for the gallery's camera.
engine::Vec2 WorldAt(engine::Vec2 screen);

}  // namespace sarvoli::app::gallery
