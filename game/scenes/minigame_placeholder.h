#pragma once

#include <string_view>

#include "engine/core/scene.h"
#include "game/core/screen_texts.h"

namespace sarvoli {

// A mini-game scene that is still being made: its name, a line saying it is coming, and the way back to
// the menu, so the menu's entries already lead somewhere honest.
void BuildMinigamePlaceholder(engine::Scene& scene, const ScreenTexts& texts, std::string_view titleKey);

}  // namespace sarvoli
