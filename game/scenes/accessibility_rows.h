#pragma once

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "game/core/screen_texts.h"

namespace sarvoli {

// The options panel's accessibility rows: each a name on the left and a button that switches the choice,
// telling "On" or "Off" with a tick. One function per row; `topLeft` is the row's corner on `card`, and a
// row is kAccessibilityRowSize large.
inline constexpr engine::Vec2 kAccessibilityRowSize{440, 56};

void AddColourCuesRow(engine::GameObject& card, const ScreenTexts& texts, engine::Vec2 topLeft);
void AddRelaxedPaceRow(engine::GameObject& card, const ScreenTexts& texts, engine::Vec2 topLeft);
void AddLeftHandedRow(engine::GameObject& card, const ScreenTexts& texts, engine::Vec2 topLeft);
void AddReducedMotionRow(engine::GameObject& card, const ScreenTexts& texts, engine::Vec2 topLeft);

}  // namespace sarvoli
