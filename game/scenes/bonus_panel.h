#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/core/screen_texts.h"

namespace sarvoli {

// The menu's bonus panel and its holder, on a layer of its own over the shop panels, so that the shop's
// "Get Bonus" answers open it in front of them. The panel starts hidden; the menu's own bonus button, put
// on `menuCanvas`, opens it too.
void BuildBonusMenu(engine::Scene& scene, engine::GameObject& menuCanvas, const ScreenTexts& texts);

}  // namespace sarvoli
