#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace sarvoli {

// The game's summary for the automation driver's `state` command: the content scene, the time scale,
// the wallet and the stars of every level played.
nlohmann::json DescribeGameState(const engine::World& world);

}  // namespace sarvoli
