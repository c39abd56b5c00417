#include "game/model/level_result.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace sarvoli {
namespace {

TEST(LevelResultTest, StarsCountTheHighestThresholdReached) {
    struct Case {
        float money;
        std::array<float, 3> turnover;
        int stars;
    };
    const Case cases[] = {
        {149, {150, 200, 250}, 0},
        {150, {150, 200, 250}, 1},  // exactly on a threshold earns it
        {199, {150, 200, 250}, 1},
        {200, {150, 200, 250}, 2},
        {250, {150, 200, 250}, 3},
        {1e6f, {150, 200, 250}, 3},
        {-10, {150, 200, 250}, 0},  // a level that ended in debt
        {0, {150, 200, 250}, 0},
        {100, {100.5f, 200, 250}, 0},
        {101, {100.5f, 200, 250}, 1},
        // The level compares its whole-number total in single precision: 16777217 becomes 16777216,
        // and so does a threshold of 16777217.
        {static_cast<float>(16777217), {10, 20, 16777217.0f}, 3},
        {static_cast<float>(16777214), {10, 20, 16777215}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StarsFor(c.money, c.turnover), c.stars)
            << c.money << " against " << c.turnover[0] << ", " << c.turnover[1] << ", " << c.turnover[2];
    }
}

TEST(LevelResultTest, AResultBetterThanTheBestBecomesTheBestAndTheFirstThreeStarsEarnAGem) {
    struct Case {
        int stars;
        std::optional<int> bestSoFar;
        bool newBest;
        bool gemEarned;
    };
    const Case cases[] = {
        {0, std::nullopt, true, false},  // a level's first result is its best, even without stars
        {3, std::nullopt, true, true},  {2, 1, true, false},  {3, 2, true, true},
        {3, 3, false, false},                                  // three stars again: no second gem
        {2, 3, false, false},           {1, 1, false, false},  // equal to the best is no better
    };
    for (const Case& c : cases) {
        const StarRecord record = RecordStars(c.stars, c.bestSoFar);
        EXPECT_EQ(record.newBest, c.newBest) << c.stars << " stars after " << c.bestSoFar.value_or(-1);
        EXPECT_EQ(record.gemEarned, c.gemEarned) << c.stars << " stars after " << c.bestSoFar.value_or(-1);
    }
}

TEST(LevelResultTest, AnEndedLevelOpensTheNextUnlessALaterOneIsOpen) {
    struct Case {
        int levelFinished;
        int level;
        int after;
    };
    const Case cases[] = {
        {1, 1, 2},
        {5, 5, 6},
        {3, 7, 8},
        {9, 4, 9},
        {6, 5, 6},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelFinishedAfter(c.levelFinished, c.level), c.after)
            << c.level << " of " << c.levelFinished;
    }
}

}  // namespace
}  // namespace sarvoli
