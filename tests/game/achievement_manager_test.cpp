/*
 * Checks when the achievement manager reports an achievement: when it starts, it compares the
 * store's running totals with its thresholds and sends a report for each one passed. A test fills
 * the store, calls StartMenu for a fresh manager and reads the result through Reported, which
 * lists what the service has collected. That list grows over successive starts until a test clears
 * it. Answer delivers the service's reply, after which the tests look at the thresholds again.
 */
#include "game/cloud/achievement_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cloud/achievement_ids.h"
#include "tests/game/cloud_fixture.h"

namespace sarvoli {
namespace {

class AchievementManagerTest : public testkit::CloudFixture {
  protected:
    // A menu scene starting with the manager; `prepare` sets its thresholds first.
    AchievementManager& StartMenu(void (*prepare)(AchievementManager&) = nullptr) {
        engine::GameObject* object = world().CreateObject("AchievementManager");
        // The component is added while the object is inactive, so that prepare can change the
        // thresholds before the manager starts and compares.
        object->SetActive(false);
        auto* manager = object->AddComponent<AchievementManager>();
        if (prepare) {
            prepare(*manager);
        }
        object->SetActive(true);
        harness().Frames(1);
        return *manager;
    }
    std::vector<std::string> Reported() const {
        std::vector<std::string> ids;
        for (const auto& report : service->reports) {
            EXPECT_EQ(report.percent, 100);
            ids.push_back(report.id);
        }
        return ids;
    }
};

TEST_F(AchievementManagerTest, RevenueMustBeStrictlyAboveTheThreshold) {
    SignIn();
    store().allTimeRevenue = 1000;
    StartMenu();
    EXPECT_TRUE(Reported().empty()) << "exactly 1000 is not past 1000";
    store().allTimeRevenue = 1001;
    // The first manager is still in the world while this one starts; the single report expected
    // shows that it does not compare again.
    StartMenu();
    EXPECT_EQ(Reported(),
              std::vector<std::string>{std::string(AchievementIds::achievement_first_million_revenue)});
}

TEST_F(AchievementManagerTest, StarsOfEveryLevelAddUp) {
    SignIn();
    store().starsAchieved = {{"Level1", 3}, {"Level2", 3}, {"Level3", 2}};
    // 3 + 3 + 2 makes 8 stars, which is not above a threshold of 8 but is above 7.
    AchievementManager& at8 = StartMenu([](AchievementManager& m) { m.maxStar = 8; });
    EXPECT_EQ(at8.ReturnedStar(), 8);
    EXPECT_TRUE(Reported().empty());
    StartMenu([](AchievementManager& m) { m.maxStar = 7; });
    EXPECT_EQ(Reported(), std::vector<std::string>{std::string(AchievementIds::achievement_3_star_madness)});
}

TEST_F(AchievementManagerTest, AThresholdAtZeroOrBelowIsSwitchedOff) {
    SignIn();
    store().allTimeRevenue = 5;
    store().allTimeCustServe = 5;
    store().starsAchieved = {{"Level1", 3}};
    AchievementManager& manager = StartMenu([](AchievementManager& m) {
        m.firstMillion = 0;
        m.cust25 = -1;
        m.maxStar = 0;
    });
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(manager.ReturnedStar(), 0) << "the star total is not even computed";
}

TEST_F(AchievementManagerTest, AnAcceptedReportIsNotRepeatedARefusedOneIsKept) {
    // 60 customers pass 25 and 50 but not 100, so two reports go out and cust100 keeps its value.
    store().allTimeCustServe = 60;
    AchievementManager& refused = StartMenu();
    ASSERT_EQ(Reported().size(), 2u) << "25 and 50 customers";
    service->Answer();
    EXPECT_EQ(refused.cust25, 25) << "nobody signed in: tried again next time";
    SignIn();
    // Drops the two refused reports, or the final list would hold four ids.
    service->reports.clear();
    AchievementManager& accepted = StartMenu();
    service->Answer();
    // An accepted report leaves its threshold at -1, one of the switched-off values, and that
    // prevents a repeat.
    EXPECT_EQ(accepted.cust25, -1);
    EXPECT_EQ(accepted.cust50, -1);
    EXPECT_EQ(accepted.cust100, 100);
    EXPECT_EQ(Reported(),
              (std::vector<std::string>{std::string(AchievementIds::achievement_25_customer_served),
                                        std::string(AchievementIds::achievement_50_customer_served)}));
}

}  // namespace
}  // namespace sarvoli
