/*
 * Checks the achievement rules with tables of counters and expected results. A goal watches one of
 * three counters, given in the order revenue, customers served, stars, and unlocks when that
 * counter is above a positive threshold. The same rule is applied to a whole list of goals, while
 * progress turns a goal and the counters into a value and target for display. The star counter's
 * total is summed from the stars of each level.
 */
#include "game/model/achievements.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace sarvoli {
namespace {

using C = AchievementCounter;

TEST(AchievementsTest, ACounterMustBeStrictlyAboveItsThreshold) {
    struct Case {
        AchievementGoal goal;
        AchievementCounters counters;
        bool unlocked;
    };
    // The cases come in pairs around a threshold: 1001 passes 1000 and 1000 does not. The rows at
    // 0 and -1 would unlock if the comparison alone decided, since 5 is above both, so the
    // threshold's sign has to be checked too.
    const Case cases[] = {
        {{C::Revenue, 1000}, {1001, 0, 0}, true},
        {{C::Revenue, 1000}, {1000, 0, 0}, false},       // reaching it is not passing it
        {{C::Revenue, 1000}, {999, 5000, 5000}, false},  // other counters do not count
        {{C::CustomersServed, 25}, {0, 26, 0}, true},
        {{C::CustomersServed, 25}, {5000, 25, 0}, false},
        {{C::Stars, 300}, {0, 0, 301}, true},
        {{C::Stars, 300}, {0, 0, 300}, false},
        {{C::Revenue, 0}, {5, 0, 0}, false},           // a threshold at 0 is switched off
        {{C::CustomersServed, -1}, {0, 5, 0}, false},  // and so is one already reported
        {{C::Stars, -1}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unlocks(c.goal, c.counters), c.unlocked)
            << "counter " << static_cast<int>(c.goal.counter) << " threshold " << c.goal.threshold;
    }
}

TEST(AchievementsTest, ASetOfCountersUnlocksEveryGoalItPassesInOrder) {
    const std::vector<AchievementGoal> goals = {
        {C::Revenue, 1000},       {C::Revenue, 10000},       {C::CustomersServed, 25},
        {C::CustomersServed, 50}, {C::CustomersServed, 100}, {C::Stars, 8},
    };
    struct Case {
        AchievementCounters counters;
        // Positions in goals, in ascending order, not the goals themselves. With 20000 revenue and
        // 60 customers, both revenue goals and the customer goals of 25 and 50 pass, which gives
        // 0, 1, 2, 3.
        std::vector<std::size_t> unlocked;
    };
    const Case cases[] = {
        {{0, 0, 0}, {}},
        {{1001, 0, 0}, {0}},
        {{20000, 60, 0}, {0, 1, 2, 3}},
        {{0, 101, 9}, {2, 3, 4, 5}},
        {{10000, 50, 8}, {0, 2}},  // each counter exactly on a threshold unlocks only the ones below
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnlockedGoals(goals, c.counters), c.unlocked)
            << c.counters.revenue << " revenue, " << c.counters.customersServed << " customers, "
            << c.counters.stars << " stars";
    }
}

// The value is held between 0 and the target, so 260 customers out of 25 show as 25 of 25. A full
// display does not prove an unlock: exactly 25 shows the same but has not passed the threshold.
TEST(AchievementsTest, ProgressShowsTheWatchedCounterOutOfTheThreshold) {
    struct Case {
        AchievementGoal goal;
        AchievementCounters counters;
        int value;
        int target;
    };
    const Case cases[] = {
        {{C::CustomersServed, 1000}, {340, 412, 7}, 412, 1000},
        {{C::Revenue, 1000}, {340, 412, 7}, 340, 1000},
        {{C::Stars, 300}, {340, 412, 7}, 7, 300},
        {{C::Revenue, 1000}, {0, 0, 0}, 0, 1000},
        {{C::CustomersServed, 25}, {0, 25, 0}, 25, 25},   // on the threshold, not yet past it
        {{C::CustomersServed, 25}, {0, 260, 0}, 25, 25},  // never past the target
        {{C::Revenue, 1000}, {-5, 0, 0}, 0, 1000},        // a damaged counter shows no progress
        {{C::Stars, -1}, {0, 0, 9}, 0, 0},                // a switched-off goal has nothing to show
    };
    for (const Case& c : cases) {
        const AchievementProgress progress = ProgressTowards(c.goal, c.counters);
        EXPECT_EQ(progress.value, c.value) << "counter " << static_cast<int>(c.goal.counter);
        EXPECT_EQ(progress.target, c.target) << "counter " << static_cast<int>(c.goal.counter);
    }
}

// The names play no part in the sum, a level without stars adds nothing, and an empty map gives 0
// instead of failing.
TEST(AchievementsTest, TheStarsOfEveryLevelAddUp) {
    EXPECT_EQ(StarTotal({}), 0);
    EXPECT_EQ(StarTotal({{"Level1", 3}}), 3);
    EXPECT_EQ(StarTotal({{"Level1", 3}, {"Level2", 3}, {"Level3", 2}}), 8);
    EXPECT_EQ(StarTotal({{"Level1", 0}, {"Level10", 1}}), 1);
}

}  // namespace
}  // namespace sarvoli
