#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "game/assets/game_assets.h"
#include "game/core/level_difficulty.h"
#include "game/level/level_settings.h"

namespace sarvoli {

// The customer kinds every level of the list sends, in the order levels.json names them.
std::shared_ptr<const std::vector<engine::Template>> LevelCustomerKinds(const GameAssets& assets);

// Gives a level button the list's curve, scales and customer kinds.
void ApplyLevelListValues(LevelSettings& settings, const LevelListAssets& levels,
                          std::vector<engine::Template> customerKinds);

// What the level button of level `level` hands over, for designers and tools that open a level without
// the menu.
LevelDifficulty LevelHandOver(const GameAssets& assets, int level);

}  // namespace sarvoli
