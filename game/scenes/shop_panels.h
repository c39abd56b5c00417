#pragma once

#include "engine/core/scene.h"
#include "game/assets/game_assets.h"

namespace sarvoli {

// The upgrade scheduler and its interface layer with the shop panels, in the persistent scene.
void BuildShopPanels(engine::Scene& scene, const GameAssets& assets);

}  // namespace sarvoli
