#include "game/model/achievements.h"

namespace sarvoli {

int StarTotal(const std::map<std::string, int>& starsAchieved) {
    int total = 0;
    for (const auto& [level, stars] : starsAchieved) {
        total += stars;
    }
    return total;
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
    return goal.threshold > 0 && goal.threshold < CounterValue(counters, goal.counter);
}

std::vector<std::size_t> UnlockedGoals(std::span<const AchievementGoal> goals,
                                       const AchievementCounters& counters) {
    std::vector<std::size_t> unlocked;
    for (std::size_t index = 0; index < goals.size(); ++index) {
        if (Unlocks(goals[index], counters)) {
            unlocked.push_back(index);
        }
    }
    return unlocked;
}

}  // namespace sarvoli
