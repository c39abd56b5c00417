#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace sarvoli::app {

// The game's summary for the automation driver's `state` command: the content scene, the time scale,
// the wallet, the stars of every level played and, while a level is loaded, the level in play.
nlohmann::json DescribeGameState(const engine::World& world);

}  // namespace sarvoli::app
