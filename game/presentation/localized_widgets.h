#pragma once

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "game/core/localized_text.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Interface pieces whose words follow the player's language: the text is written in the current language
// at once, and again when the language changes.
namespace sarvoli::localized_widgets {

// A text filling `object` (see ui_builder::AddLabel); it follows a language change in the next frame.
engine::Text* AddLabel(engine::GameObject& object, const LocalizedText& text, float fontSize,
                       engine::Color color, engine::TextAlign alignment = engine::TextAlign::Center);
// A button on `object` with a rounded background and a bold white label (see ui_builder::AddButton); the
// label follows a language change in the next frame.
engine::Button* AddButton(engine::GameObject& object, const LocalizedText& label, engine::Color color,
                          float fontSize = 26);

}  // namespace sarvoli::localized_widgets
