#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/model/player_progress.h"

namespace sarvoli {

// The lifetime counters achievements are earned by.
struct AchievementCounters {
    int revenue = 0;          // money earned over all time, thousands
    int customersServed = 0;  // customers served over all time
    int stars = 0;            // the best stars of every level, added up
};

enum class AchievementCounter { Revenue, CustomersServed, Stars };

// One achievement: the counter it watches and the threshold that counter must pass.
struct AchievementGoal {
    AchievementCounter counter = AchievementCounter::Revenue;
    int threshold = 0;
};

// The player's lifetime counters, as achievements count them.
AchievementCounters LifetimeCounters(const PlayerProgress& progress);

// The best stars of every level (by level name) added up.
int StarTotal(const std::map<std::string, int>& starsAchieved);

int CounterValue(const AchievementCounters& counters, AchievementCounter counter);

// A counter must be strictly above its threshold; a threshold at 0 or below is switched off (an
// achievement already reported is switched off that way).
bool Unlocks(const AchievementGoal& goal, const AchievementCounters& counters);

// How far the counters have come towards a goal, as its row shows it: the counter's value, never below 0 nor
// past the target, out of the threshold it must pass.
struct AchievementProgress {
    int value = 0;
    int target = 0;
};

AchievementProgress ProgressTowards(const AchievementGoal& goal, const AchievementCounters& counters);

// The positions in `goals` of the achievements `counters` unlock, in the goals' order.
std::vector<std::size_t> UnlockedGoals(std::span<const AchievementGoal> goals,
                                       const AchievementCounters& counters);

}  // namespace sarvoli
