#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/model/achievements.h"

namespace sarvoli {

// Reports the achievements the player has earned, from the progress store's lifetime counters, when its
// scene starts: money earned over all time (thousands), customers served over all time and the total of
// the best stars of every level, by the rule of game/model/achievements.h. A report the service accepts sets
// its threshold to -1 so this component does not report it again; a refused one (nobody signed in) is tried
// again the next time the scene starts.
class AchievementManager : public engine::Component {
  public:
    int firstMillion = 1000;
    int tenMillion = 10000;
    int hundredMillion = 100000;
    int threeComma = 1000000;
    int cust25 = 25;
    int cust50 = 50;
    int cust100 = 100;
    int cust250 = 250;
    int cust500 = 500;
    int cust1000 = 1000;
    int maxStar = 300;

    // Every achievement's goal at the threshold it is earned at, in the order of AchievementIds::All(): what
    // the achievements screen shows it needs, whether or not it was reported already.
    static std::vector<AchievementGoal> Goals();

    // The star total of the last check.
    int ReturnedStar() const { return returnedStar; }

  protected:
    void Start() override;

  private:
    // The goals at this manager's thresholds, a reported one's switched off.
    std::vector<AchievementGoal> CurrentGoals() const;
    void Report(int AchievementManager::*threshold, std::string_view achievement);

    int returnedStar = 0;
};

}  // namespace sarvoli
