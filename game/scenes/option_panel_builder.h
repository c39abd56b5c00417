#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/core/screen_texts.h"

namespace sarvoli {

// The menu's options: a button at the top left of `menuCanvas` and the panel it opens (effect and music
// volume, language, text size, the accessibility choices, save reset), on a layer of its own over the menu
// and the shop panels. The panel starts hidden.
void BuildOptionPanel(engine::Scene& scene, engine::GameObject& menuCanvas, const ScreenTexts& texts);

}  // namespace sarvoli
