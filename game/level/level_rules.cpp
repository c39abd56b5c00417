/*
 * Turns a level number and a difficulty curve into the level's name, length, star thresholds,
 * patience and delays, and compares a bowl with an order. AutoLevelValuesFor reads the curve once
 * for the level and feeds that value to the smaller functions.
 */
#include "game/level/level_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sarvoli {
namespace {

struct LengthBand {
    int lastLevel;
    float minutes;
};

// Levels 1-10 last 2 minutes, 11-20 2.16 minutes and so on up to 4 minutes for 91-100.
constexpr std::array<LengthBand, 10> kLengthByTens{{{10, 2},
                                                    {20, 2.16f},
                                                    {30, 2.25f},
                                                    {40, 2.5f},
                                                    {50, 2.66f},
                                                    {60, 2.75f},
                                                    {70, 3},
                                                    {80, 3.5f},
                                                    {90, 3.75f},
                                                    {100, 4}}};

}  // namespace

std::string LevelNameOf(int level) {
    return fmt::format("Level{:02}", level);
}

float LevelMinutes(int level, float difficulty, float maxMinutes, float templateMinutes) {
    if (level >= 1 && level <= 100) {
        // The bands must stay in rising order, since the first one that reaches the level wins: 11
        // passes over 10 and takes 2.16 from the band ending at 20.
        for (const LengthBand& band : kLengthByTens) {
            if (level <= band.lastLevel) {
                return band.minutes;
            }
        }
    }
    if (level >= 101 && level <= 200) {
        return maxMinutes * difficulty + 1.5f;
    }
    return templateMinutes;
}

float StarThreshold(float maxTurnover, float difficulty) {
    // Stored in a float so that the product is in single precision before it is rounded up.
    const float product = maxTurnover * difficulty;
    return std::ceil(product);
}

float MapRange(float val, float inputMin, float inputMax, float outMin, float outMax) {
    // inputMin and inputMax must differ, or this divides by zero.
    return (val - inputMin) * (outMax - outMin) / (inputMax - inputMin) + outMin;
}

AutoLevelValues AutoLevelValuesFor(int level, const DifficultyScales& scales, float templateMinutes) {
    const DifficultyCurve& curve = scales.curve;
    AutoLevelValues values;
    values.difficultyFloat = curve.Evaluate(static_cast<float>(level) / scales.maxLevel);
    values.levelName = LevelNameOf(level);
    // The curve is read at 2 because level 200 reaches that point when maxLevel is 100. If it
    // gives 0 at the start and 1 there, a difficulty of 0.5 makes a factor of 1.15.
    values.waitingFactor = MapRange(values.difficultyFloat, curve.Evaluate(0), curve.Evaluate(2), 1.5f, 0.8f);
    values.minutes = LevelMinutes(level, values.difficultyFloat, scales.maxMinutes, templateMinutes);
    for (std::size_t i = 0; i < values.turnover.size(); ++i) {
        values.turnover[i] = StarThreshold(scales.maxTurnover[i], values.difficultyFloat);
    }
    for (const float delay : scales.maxDelay) {
        // A delay of 3 s becomes 3.9 s at difficulty 0.2 and stays 3 s at 0.5.
        values.delayTimer.push_back(delay * ((1 - values.difficultyFloat) + 0.5f));
    }
    return values;
}

bool BowlMatchesOrder(std::span<const std::string_view> bowl, std::span<const std::string_view> order,
                      int need) {
    const auto count = static_cast<std::ptrdiff_t>(bowl.size());
    std::ptrdiff_t hits = 0;
    for (const std::string_view item : bowl) {
        hits += std::count(order.begin(), order.end(), item);
    }
    // A bowl of three with one item the order lacks scores 2 hits against 3 and fails; a bowl of
    // two fails a need of three whatever it holds.
    return need == count && count == hits;
}

}  // namespace sarvoli
