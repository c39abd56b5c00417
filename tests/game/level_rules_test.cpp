/*
 * Checks the pure calculations behind a level with tables of inputs and expected results: its
 * name, length, star thresholds, linear mapping, automatic settings and the comparison of a bowl
 * with an order. No engine world is needed, since the functions take plain values. The test of the
 * automatic settings covers the combination: a curve turns the level number into a difficulty, and
 * the other values follow from that.
 */
#include "game/level/level_rules.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace sarvoli {
namespace {

TEST(LevelRulesTest, LevelNamesHaveAtLeastTwoDigits) {
    struct Case {
        int level;
        const char* name;
    };
    // Short numbers are padded with a zero, so 5 becomes Level05, while 123 keeps all its digits.
    const Case cases[] = {{1, "Level01"}, {5, "Level05"}, {7, "Level07"}, {10, "Level10"}, {123, "Level123"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelNameOf(c.level), c.name);
    }
}

TEST(LevelRulesTest, LengthsByTensThenFromTheCurve) {
    struct Case {
        int level;
        float difficulty;
        float minutes;
    };
    // The rows sit on both sides of the band edges, such as 10 and 11 or 20 and 21. Up to level
    // 100 the length depends on the level alone; from 101 to 200 it is 4 × difficulty + 1.5, so
    // level 101 at 0.5 gets 3.5 minutes, less than the 4 of level 100. Numbers below 1 or above
    // 200 take the fallback length.
    const Case cases[] = {
        {1, 0.5f, 2},
        {10, 0.5f, 2},
        {11, 0.5f, 2.16f},
        {20, 0.5f, 2.16f},
        {21, 0.5f, 2.25f},
        {40, 0.5f, 2.5f},
        {41, 0.5f, 2.66f},
        {50, 0.5f, 2.66f},
        {55, 0.5f, 2.75f},
        {61, 0.5f, 3},
        {80, 0.5f, 3.5f},
        {90, 0.5f, 3.75f},
        {100, 0.5f, 4},
        {101, 0.5f, 3.5f},  // maxMinutes (4) × curve
                            // + 1.5
        {200, 1, 5.5f},
        {201, 1, 9},  // the template's own length (9)
        {0, 1, 9},
        {-3, 1, 9},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(LevelMinutes(c.level, c.difficulty, 4, 9), c.minutes) << "level " << c.level;
    }
}

TEST(LevelRulesTest, ThresholdsRoundUpTheSinglePrecisionProduct) {
    struct Case {
        float maxTurnover;
        float difficulty;
        float threshold;
    };
    // The product is rounded to a float before it is rounded up. 400 × 0.3f lands one float step
    // above 120 and gives 121, while 400 × 0.01f comes out as 4 and stays there. Computing in
    // double could move a threshold by one.
    const Case cases[] = {
        {300, 0.75f, 225}, {400, 0.3f, 121},  // 400 × 0.3f is slightly above 120
        {500, 0.5f, 250},  {300, 0, 0},      {300, 1, 300}, {400, 0.01f, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StarThreshold(c.maxTurnover, c.difficulty), c.threshold)
            << c.maxTurnover << " at " << c.difficulty;
    }
}

TEST(LevelRulesTest, MapRangeIsAStraightMapWithoutClamping) {
    struct Case {
        float val, inMin, inMax, outMin, outMax, expected;
    };
    // The output range may run downwards: 0.5 between 1.5 and 0.8 gives 1.5 + 0.5 × (0.8 − 1.5) =
    // 1.15. Input outside its range is extrapolated, so 2 on 0 to 1 maps to 20 on 0 to 10.
    const Case cases[] = {
        {0, 0, 1, 1.5f, 0.8f, 1.5f}, {1, 0, 1, 1.5f, 0.8f, 0.8f}, {0.5f, 0, 1, 1.5f, 0.8f, 1.15f},
        {2, 0, 1, 0, 10, 20},        {-1, 0, 1, 0, 10, -10},      {5, 0, 10, 100, 200, 150},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MapRange(c.val, c.inMin, c.inMax, c.outMin, c.outMax), c.expected)
            << c.val << " from (" << c.inMin << ", " << c.inMax << ")";
    }
}

TEST(LevelRulesTest, AutomaticSettingsFollowTheCurve) {
    DifficultyScales scales;  // thresholds 300, 400, 500 and delays 2, 3 s at the top
    scales.curve = DifficultyCurve({{0, 0}, {1, 1}});  // straight over the hundred levels, flat beyond
    struct Case {
        int level;
        float difficulty;
        std::array<float, 3> turnover;
        std::vector<float> delays;
        float minutes;
        float waitingFactor;
    };
    // The expected delays are 2 and 3 seconds times (1.5 − difficulty), so 0.3 gives 2.4 and 3.6.
    // The waiting factor runs from 1.5 down to 0.8, so 0.3 gives 1.5 − 0.7 × 0.3 = 1.29. With 0.3f
    // the products for 300 and 500 round back to exactly 90 and 150 as floats, and only the middle
    // threshold is pushed up by one.
    const Case cases[] = {
        {50, 0.5f, {150, 200, 250}, {2, 3}, 2.66f, 1.15f},
        {30, 0.3f, {90, 121, 150}, {2.4f, 3.6f}, 2.25f, 1.29f},  // 400 × 0.3f lies a little above 120
        {100, 1, {300, 400, 500}, {1, 1.5f}, 4, 0.8f},
        {150, 1, {300, 400, 500}, {1, 1.5f}, 5.5f, 0.8f},  // beyond the table: 4 × 1 + 1.5 minutes
        {0, 0, {0, 0, 0}, {3, 4.5f}, 9, 1.5f},             // outside the list: the template's 9 minutes
    };
    for (const Case& c : cases) {
        const AutoLevelValues values = AutoLevelValuesFor(c.level, scales, 9);
        EXPECT_EQ(values.levelName, LevelNameOf(c.level));
        EXPECT_FLOAT_EQ(values.difficultyFloat, c.difficulty) << "level " << c.level;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(values.turnover[k], c.turnover[k]) << "level " << c.level << ", star " << k + 1;
        }
        // Stops the test on a size mismatch, because the loop below indexes both vectors with the
        // same k.
        ASSERT_EQ(values.delayTimer.size(), c.delays.size());
        for (std::size_t k = 0; k < c.delays.size(); ++k) {
            EXPECT_FLOAT_EQ(values.delayTimer[k], c.delays[k]) << "level " << c.level;
        }
        EXPECT_FLOAT_EQ(values.minutes, c.minutes) << "level " << c.level;
        EXPECT_FLOAT_EQ(values.waitingFactor, c.waitingFactor) << "level " << c.level;
    }
}

TEST(LevelRulesTest, ABowlMatchesAnOrderWithExactlyItsItems) {
    using Items = std::vector<std::string_view>;
    // The rows fit one rule: the bowl holds exactly as many items as the order needs, and each of
    // them is among those shown. The count comes separately because the shown list can also
    // contain the CheckList tick: with a need of 2, Mirot and Ayam match an order showing three
    // entries, but a bowl that holds the tick as well has three items and fails.
    struct Case {
        Items bowl;
        Items order;  // what the order shows
        int need;     // items the order asks for, the base included
        bool matches;
    };
    const Case cases[] = {
        {{"Mirot", "Ayam", "Cabe"}, {"Mirot", "Ayam", "Cabe"}, 3, true},
        {{"Mirot", "Cabe", "Ayam"}, {"Mirot", "Ayam", "Cabe"}, 3, true},  // in any order
        {{"Mirot", "Ayam", "Cabe"}, {"Mirot", "Ayam"}, 2, false},         // an extra topping
        {{"Mirot", "Ayam"}, {"Mirot", "Ayam", "Cabe"}, 3, false},         // a missing topping
        {{"Mirot", "Ayam", "Cabe"}, {"Mirot", "Ayam", "Cabe", "Kecap"}, 4, false},
        {{"Mirot", "Ayam"}, {"Mirot", "Cabe"}, 2, false},  // as many, but another one
        {{"Mirot"}, {"Mirot"}, 1, true},                   // the base alone
        {{"Ayam"}, {"Mirot", "Ayam"}, 2, false},           // no base
        {{}, {"Mirot"}, 1, false},
        // The tick of a delivered part shows on the order and matches nothing on a bowl.
        {{"Mirot", "Ayam"}, {"Mirot", "Ayam", "CheckList"}, 2, true},
        {{"Mirot", "Ayam", "CheckList"}, {"Mirot", "Ayam", "CheckList"}, 2, false},
        {{"Mirot", "Kerupuk", "Cakwe", "Emping", "Tongcai", "Ayam", "Kacang", "Cabe", "Kecap"},
         {"Kecap", "Cabe", "Kacang", "Ayam", "Tongcai", "Emping", "Cakwe", "Kerupuk", "Mirot"},
         9,
         true},
        // An order whose count disagrees with what it shows matches nothing.
        {{"Mirot", "Ayam"}, {"Mirot", "Ayam"}, 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BowlMatchesOrder(c.bowl, c.order, c.need), c.matches)
            << c.bowl.size() << " items on the bowl, " << c.order.size() << " shown by the order, " << c.need
            << " asked for";
    }
}

}  // namespace
}  // namespace sarvoli
