/*
 * Checks how one upgrade moves an item's stock amount or refill time to the next step of its
 * ladder and stores the index of the step reached under the item's name. A value at the last step,
 * or on no step, leaves both the item and the stored level alone. Amounts rise along their ladder
 * while refill times fall.
 */
#include "game/model/upgrade_ladder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace sarvoli {
namespace {

const std::array<int, 6> kAmounts = {6, 8, 10, 12, 14, 16};
const std::array<float, 6> kRefills = {12, 11, 10, 9, 8, 7};

TEST(UpgradeLadderTest, AStockAmountClimbsOneStepAndItsLevelFollows) {
    struct Case {
        int amount;
        LadderStep step;
        int after;
        int level;  // -1: the level is left as it was
    };
    const Case cases[] = {
        {6, LadderStep::Raised, 8, 1},       {8, LadderStep::Raised, 10, 2},
        {14, LadderStep::Raised, 16, 5},     {16, LadderStep::AtTop, 16, -1},
        {7, LadderStep::NotOnLadder, 7, -1}, {0, LadderStep::NotOnLadder, 0, -1},
    };
    for (const Case& c : cases) {
        ItemProgress item{true, c.amount, 12};
        // Starts at 3, a level no raised case ends on, so an untouched level can be told from a
        // written one. The new level comes from the amount: 6 is index 0 and goes to 8, level 1.
        std::map<std::string, int> levels = {{"Cabe", 3}};
        EXPECT_EQ(RaiseAmount(item, "Cabe", levels, kAmounts), c.step) << c.amount;
        EXPECT_EQ(item.amount, c.after) << c.amount;
        EXPECT_EQ(levels.at("Cabe"), c.level < 0 ? 3 : c.level) << c.amount;
        EXPECT_EQ(item.refillTime, 12) << "the other track stays";
    }
}

TEST(UpgradeLadderTest, ARefillTimeClimbsByWholeSeconds) {
    struct Case {
        float seconds;
        LadderStep step;
        float after;
        int level;
    };
    // A time is matched by its whole seconds: 7.9 counts as 7, the last step, so it is at the top
    // and keeps its fraction.
    const Case cases[] = {
        {12, LadderStep::Raised, 11, 1},     {11.5f, LadderStep::Raised, 10, 2},  // 11.5 s stands on 11 s
        {8, LadderStep::Raised, 7, 5},       {7, LadderStep::AtTop, 7, -1},
        {7.9f, LadderStep::AtTop, 7.9f, -1}, {13, LadderStep::NotOnLadder, 13, -1},
    };
    for (const Case& c : cases) {
        ItemProgress item{true, 6, c.seconds};
        // Empty at first, so a case that raises nothing must not create an entry either.
        std::map<std::string, int> levels;
        EXPECT_EQ(RaiseRefillTime(item, "Kecap", levels, kRefills), c.step) << c.seconds;
        EXPECT_EQ(item.refillTime, c.after) << c.seconds;
        if (c.level < 0) {
            EXPECT_FALSE(levels.contains("Kecap")) << c.seconds;
        } else {
            EXPECT_EQ(levels.at("Kecap"), c.level) << c.seconds;
        }
    }
}

TEST(UpgradeLadderTest, OnlyTheLastStepItselfIsTheTop) {
    EXPECT_TRUE(AtLadderTop(16, kAmounts));
    EXPECT_FALSE(AtLadderTop(14, kAmounts));
    EXPECT_FALSE(AtLadderTop(18, kAmounts));
    EXPECT_TRUE(AtLadderTop(7.0f, kRefills));
    EXPECT_FALSE(AtLadderTop(7.5f, kRefills)) << "the top of the offer is exact, unlike a step";
    EXPECT_FALSE(AtLadderTop(12.0f, kRefills));
}

}  // namespace
}  // namespace sarvoli
