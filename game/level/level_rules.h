#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/difficulty_curve.h"

namespace sarvoli {

// The rules of a level, as plain values in and out: the components wire them to the scene, and the tests
// call them directly. The stars a level's money earns are the model's (game/model/level_result.h).

// "Level" + the number with at least two digits: Level07, Level123. It is the key of the level's stars.
std::string LevelNameOf(int level);

// The length of a level in minutes: a table by tens up to level 100, then `maxMinutes` × the curve value
// `difficulty` + 1.5 up to level 200; `templateMinutes` for numbers outside both.
float LevelMinutes(int level, float difficulty, float maxMinutes, float templateMinutes);

// A star threshold at the curve value `difficulty`: `maxTurnover` × `difficulty` taken in single
// precision, then rounded up, so 400 × 0.3 (a little above 120) needs 121.
float StarThreshold(float maxTurnover, float difficulty);

// Maps `val` from the range (inputMin, inputMax) onto (outMin, outMax), straight, without clamping.
float MapRange(float val, float inputMin, float inputMax, float outMin, float outMax);

// What the automatic settings of the level list read: the difficulty curve and the values at its top.
struct DifficultyScales {
    DifficultyCurve curve;
    float maxLevel = 100;                             // level number at which the curve is read at 1
    float maxMinutes = 4;                             // scale of the length of levels above 100
    std::array<float, 3> maxTurnover{300, 400, 500};  // thresholds at curve value 1, thousands
    std::vector<float> maxDelay{2, 3};                // delays at curve value 0.5, seconds
};

// What the automatic settings make of a level number.
struct AutoLevelValues {
    std::string levelName;
    float difficultyFloat = 0;  // the curve read at level ÷ maxLevel
    float waitingFactor = 1;    // customers' patience, 1.5 times at the curve's start down to 0.8 times
    float minutes = 2;
    std::array<float, 3> turnover{};
    std::vector<float> delayTimer;  // seconds; harder levels bring the next customer sooner
};

// The automatic settings of level `level`; `templateMinutes` is the length of a level beyond the table.
AutoLevelValues AutoLevelValuesFor(int level, const DifficultyScales& scales, float templateMinutes);

// Whether a bowl carrying the items `bowl` matches an order showing the items `order` (names such as
// "Mirot" and "Ayam", the base included): exactly the same items, none missing and none extra. `need` is
// the number of items the order asks for, base included; anything else the order shows (its tick once a
// part is delivered) matches nothing on a bowl.
bool BowlMatchesOrder(std::span<const std::string_view> bowl, std::span<const std::string_view> order,
                      int need);

}  // namespace sarvoli
