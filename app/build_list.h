#pragma once

#include <vector>

#include "app/command_line.h"
#include "engine/core/scene.h"

namespace sarvoli::app {

using BuildList = std::vector<engine::SceneDefinition>;

// The scenes the program boots with, index 0 first: the engine's gallery with --gallery, else the game.
BuildList MakeBuildList(const Options& options);

}  // namespace sarvoli::app
