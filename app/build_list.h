#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/scene.h"
#include "game/assets/game_assets.h"

namespace sarvoli::app {

using BuildList = std::vector<engine::SceneDefinition>;

// The scenes the program boots with, index 0 first: the engine's gallery with --gallery, else the game.
// Empty when the game's asset files cannot be read; `error` then names the file, the field and the value.
BuildList MakeBuildList(const Options& options, std::string& error);

// The game's asset files, read and checked once from `options.assetDir` (which the program has found by
// then: see FindAssetFolder); null with the first problem in `error`.
std::shared_ptr<const GameAssets> LoadAssets(const Options& options, std::string& error);

}  // namespace sarvoli::app
