#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace sarvoli {

// The parameters of the level about to be played: the level list writes them, the level controller and the
// customer manager read them when the level scene starts. Without customer kinds no level has been chosen
// and the level scene keeps its own values.
struct LevelDifficulty {
    std::string levelName;  // key of the level's star record, "Level" + number
    int currentLevel = 0;
    std::vector<engine::Template> customerType;  // the customer kinds of the level
    std::vector<float> emitTimer = {0, 0};       // first delays of the second customer place, seconds
    std::vector<float> delayTimer = {0, 0};      // delays before a place is filled again, seconds
    float waitingFactor = 1;                     // patience multiplier
    float minutes = 0;                           // level length
    std::array<float, 3> turnover{};             // money (thousands) for 1, 2 and 3 stars
};

}  // namespace sarvoli
