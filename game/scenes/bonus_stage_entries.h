#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/assets/game_assets.h"

namespace sarvoli {

// The menu's two ways into the bonus stage: the bonus-wheel button, usable with a bonus token, and the
// offer panel that shows up now and then once the ad wait is over.
void BuildBonusStageEntries(engine::Scene& scene, engine::GameObject& menuCanvas, const GameAssets& assets);

}  // namespace sarvoli
