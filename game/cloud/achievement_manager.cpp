/*
 * Checks the player's lifetime counters against a table of thresholds and reports the achievements
 * reached. Start turns the table into goals, and the indexes that come back pick the rows to
 * report, so goals and rows must stay in step. The service answers through a callback, which
 * writes into the threshold that the row points to.
 */
#include "game/cloud/achievement_manager.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/life_token.h"
#include "game/cloud/achievement_ids.h"
#include "game/cloud/cloud_save.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

// Each achievement with the threshold field that switches it on and the counter it watches, in the order
// they are reported.
struct GoalField {
    // A pointer to member, not a number, so that one row can both read a manager's threshold and
    // switch it off.
    int AchievementManager::*threshold;
    AchievementCounter counter;
    std::string_view id;
};

using R = AchievementIds;
constexpr std::array<GoalField, 11> kGoalFields = {{
    {&AchievementManager::firstMillion, AchievementCounter::Revenue, R::achievement_first_million_revenue},
    {&AchievementManager::tenMillion, AchievementCounter::Revenue, R::achievement_10_million_revenue_club},
    {&AchievementManager::hundredMillion, AchievementCounter::Revenue,
     R::achievement_100_million_revenue_club},
    {&AchievementManager::threeComma, AchievementCounter::Revenue,
     R::achievement_3_commas_club_billion_revenue},
    {&AchievementManager::cust25, AchievementCounter::CustomersServed, R::achievement_25_customer_served},
    {&AchievementManager::cust50, AchievementCounter::CustomersServed, R::achievement_50_customer_served},
    {&AchievementManager::cust100, AchievementCounter::CustomersServed, R::achievement_100_customer_served},
    {&AchievementManager::cust250, AchievementCounter::CustomersServed, R::achievement_silver_merchant},
    {&AchievementManager::cust500, AchievementCounter::CustomersServed, R::achievement_gold_merchant},
    {&AchievementManager::cust1000, AchievementCounter::CustomersServed, R::achievement_platinum_merchant},
    {&AchievementManager::maxStar, AchievementCounter::Stars, R::achievement_3_star_madness},
}};

}  // namespace

std::vector<AchievementGoal> AchievementManager::Goals() {
    // A manager not yet started holds every real threshold.
    const AchievementManager unreported;
    return unreported.CurrentGoals();
}

std::vector<AchievementGoal> AchievementManager::CurrentGoals() const {
    std::vector<AchievementGoal> goals;
    // One goal per row, even for a threshold at -1: skipping a row would shift the indexes that
    // Start looks up.
    for (const GoalField& field : kGoalFields) {
        goals.push_back({field.counter, this->*field.threshold});
    }
    return goals;
}

void AchievementManager::Start() {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (!store) {
        return;
    }
    const AchievementCounters counters = LifetimeCounters(*store);
    // Once the star goal is switched off the total is no longer taken, and ReturnedStar() keeps
    // its earlier value.
    if (maxStar > 0) {
        returnedStar = counters.stars;
    }
    for (const std::size_t unlocked : UnlockedGoals(CurrentGoals(), counters)) {
        Report(kGoalFields[unlocked].threshold, kGoalFields[unlocked].id);
    }
}

void AchievementManager::Report(int AchievementManager::*threshold, std::string_view achievement) {
    // Without an active service nothing is sent and the threshold stays as it is, so the goal
    // remains open.
    platform::IGamesService* service = CloudSave::ActivePlatform(SessionOf(world()));
    if (!service) {
        return;
    }
    // The answer may come after the scene has gone; the weak reference then keeps it from writing
    // to a destroyed manager.
    service->ReportProgress(std::string(achievement), 100,
                            [self = engine::WeakRef<AchievementManager>(this), threshold](bool success) {
                                if (success && self) {
                                    self.Get()->*threshold = -1;
                                }
                            });
}

}  // namespace sarvoli
