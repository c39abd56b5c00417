#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

class Button;
class Image;
class Scene;
class Text;

// Building blocks for scene builders, in canvas units (pixels at 1280 × 720). Positions are given the way
// screens are drawn: from the parent's top-left corner with y down.
namespace ui_builder {

// A root object of `scene` with a screen-space Canvas.
GameObject* MakeCanvas(Scene& scene, std::string name, int sortOrder = 0);
// A child of `parent` placed by its top-left corner.
GameObject* Element(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size);
// A child whose pivot sits at `anchor` of the parent (0..1 each, y up), moved by `offset` (y up).
GameObject* Anchored(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size);
// A child that fills its parent, inset by `margin` on every side.
GameObject* Filling(GameObject& parent, std::string name, float margin = 0);

// A text filling `object`; not a raycast target, so it never swallows a tap meant for its button.
Text* AddLabel(GameObject& object, std::string text, float fontSize, Color color,
               TextAlign alignment = TextAlign::Center);
// A picture filling `object`; not a raycast target.
Image* AddPicture(GameObject& object, Sprite sprite, Color color = Color::White);
// A button on `object` with a rounded background of `color` and a bold label child named "Label".
Button* AddButton(GameObject& object, std::string label, Color color, Color labelColor = Color::White,
                  float fontSize = 24);

// A rounded rectangle; `corner` is the corner radius as a fraction of the smaller side.
Sprite RoundedBox(Color fill, float corner = 0.25f);

}  // namespace ui_builder
}  // namespace engine
