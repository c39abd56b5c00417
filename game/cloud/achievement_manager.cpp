#include "game/cloud/achievement_manager.h"

#include <string>

#include "engine/core/life_token.h"
#include "game/cloud/achievement_ids.h"
#include "game/cloud/cloud_save.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void AchievementManager::Start() {
    const ProgressManager* store = ProgressManager::progressManager;
    if (!store) {
        return;
    }
    using R = AchievementIds;
    ReportWhenPassed(&AchievementManager::firstMillion, store->allTimeRevenue,
                     R::achievement_first_million_revenue);
    ReportWhenPassed(&AchievementManager::tenMillion, store->allTimeRevenue,
                     R::achievement_10_million_revenue_club);
    ReportWhenPassed(&AchievementManager::hundredMillion, store->allTimeRevenue,
                     R::achievement_100_million_revenue_club);
    ReportWhenPassed(&AchievementManager::threeComma, store->allTimeRevenue,
                     R::achievement_3_commas_club_billion_revenue);
    ReportWhenPassed(&AchievementManager::cust25, store->allTimeCustServe, R::achievement_25_customer_served);
    ReportWhenPassed(&AchievementManager::cust50, store->allTimeCustServe, R::achievement_50_customer_served);
    ReportWhenPassed(&AchievementManager::cust100, store->allTimeCustServe,
                     R::achievement_100_customer_served);
    ReportWhenPassed(&AchievementManager::cust250, store->allTimeCustServe, R::achievement_silver_merchant);
    ReportWhenPassed(&AchievementManager::cust500, store->allTimeCustServe, R::achievement_gold_merchant);
    ReportWhenPassed(&AchievementManager::cust1000, store->allTimeCustServe,
                     R::achievement_platinum_merchant);
    if (maxStar > 0) {
        returnedStar = 0;
        for (const auto& [level, stars] : store->starsAchieved) {
            returnedStar += stars;
        }
        if (maxStar < returnedStar) {
            Report(&AchievementManager::maxStar, R::achievement_3_star_madness);
        }
    }
}

void AchievementManager::ReportWhenPassed(int AchievementManager::*threshold, int counter,
                                          std::string_view achievement) {
    if (this->*threshold > 0 && this->*threshold < counter) {
        Report(threshold, achievement);
    }
}

void AchievementManager::Report(int AchievementManager::*threshold, std::string_view achievement) {
    platform::IGamesService* service = CloudSave::ActivePlatform();
    if (!service) {
        return;
    }
    service->ReportProgress(std::string(achievement), 100,
                            [self = engine::WeakRef<AchievementManager>(this), threshold](bool success) {
                                if (success && self) {
                                    self.Get()->*threshold = -1;
                                }
                            });
}

}  // namespace sarvoli
