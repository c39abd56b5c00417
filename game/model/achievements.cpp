/*
 * Works out from the player's lifetime counters which achievement goals are met and how far along
 * the others are. LifetimeCounters gathers the numbers, and CounterValue picks the one a goal
 * watches for both Unlocks and ProgressTowards.
 */
#include "game/model/achievements.h"

#include <algorithm>

namespace sarvoli {

int StarTotal(const std::map<std::string, int>& starsAchieved) {
    int total = 0;
    for (const auto& [level, stars] : starsAchieved) {
        total += stars;
    }
    return total;
}

AchievementCounters LifetimeCounters(const PlayerProgress& progress) {
    return {progress.allTimeRevenue, progress.allTimeCustServe, StarTotal(progress.starsAchieved)};
}

int CounterValue(const AchievementCounters& counters, AchievementCounter counter) {
    switch (counter) {
        case AchievementCounter::Revenue:
            return counters.revenue;
        case AchievementCounter::CustomersServed:
            return counters.customersServed;
        case AchievementCounter::Stars:
            return counters.stars;
    }
    return 0;
}

bool Unlocks(const AchievementGoal& goal, const AchievementCounters& counters) {
    // With a threshold of 100, a counter of 100 does not unlock the goal but 101 does.
    return goal.threshold > 0 && goal.threshold < CounterValue(counters, goal.counter);
}

AchievementProgress ProgressTowards(const AchievementGoal& goal, const AchievementCounters& counters) {
    // Raising a negative threshold to 0 keeps the clamp's upper bound from falling below its lower
    // one. For a threshold of 50, a counter of 70 shows as 50 of 50.
    const int target = std::max(goal.threshold, 0);
    return {std::clamp(CounterValue(counters, goal.counter), 0, target), target};
}

std::vector<std::size_t> UnlockedGoals(std::span<const AchievementGoal> goals,
                                       const AchievementCounters& counters) {
    std::vector<std::size_t> unlocked;
    // Positions are collected instead of copies, so they are valid only for the same list in the
    // same order.
    for (std::size_t index = 0; index < goals.size(); ++index) {
        if (Unlocks(goals[index], counters)) {
            unlocked.push_back(index);
        }
    }
    return unlocked;
}

}  // namespace sarvoli
