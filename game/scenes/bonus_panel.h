#pragma once

#include "engine/core/scene.h"
#include "game/core/screen_texts.h"

namespace sarvoli {

// The menu's bonus panel and its holder, on a layer of its own over the shop panels, so that the shop's
// "Get Bonus" answers open it in front of them. The panel starts hidden.
void BuildBonusMenu(engine::Scene& scene, const ScreenTexts& texts);

}  // namespace sarvoli
