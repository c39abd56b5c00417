/*
 * Ends the same level twice and checks the analytics event sent for each finish. The fixture boots
 * straight into level 2 and hands the game an in-memory analytics object that it also keeps, so
 * the test can read the events afterwards. FinishLevel sets the results directly and lets the
 * level's own timer end it, so the event comes from the game's normal ending. A restart separates
 * the two runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/services/analytics_script.h"
#include "platform/analytics/test_analytics.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

// Levels played to their end on the shipped game, with the analytics events kept in memory.
class LevelAnalyticsTest : public testkit::GameFixture {
  protected:
    LevelAnalyticsTest() {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.firstScene = "Gameplay";
        options.firstLevel = 2;
        options.afterLoad = [](ProgressManager& progress) {
            progress.gameTutsDone = true;
            progress.comboExplain = true;
        };
        // Returns the fixture's own shared pointer, so events the game records show up in the
        // object the test reads. The member is initialised before this constructor body runs.
        options.makeAnalytics = [this](engine::World&) { return analytics; };
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
    }

    GameStates* Level() { return game->world().FindObjectOfType<GameStates>(); }

    // Serves until the level runs out of time, after `served` customers and `money` earned.
    void FinishLevel(int served, int money) {
        // Level() is null until the scene has loaded, so the condition tests it before reading the
        // state.
        ASSERT_TRUE(
            game->RunUntil([this] { return Level() && Level()->gameState == GameState::GAMEPLAY; }, 10));
        Level()->customerServed = served;
        Level()->money = money;
        // Leaves a little time on the clock, so the level reaches END through its own update, not
        // by having the state set.
        Level()->timer = 0.5;
        ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::END; }, 5));
        game->Frames(2);
    }

    std::shared_ptr<platform::TestAnalytics> analytics = std::make_shared<platform::TestAnalytics>();
};

TEST_F(LevelAnalyticsTest, EveryFinishedLevelSendsOneEventWithItsFiveValues) {
    FinishLevel(4, 100);
    Level()->RestartLevel();
    game->Frames(5);
    FinishLevel(1, 0);
    // Fatal, because the checks below index both events.
    ASSERT_EQ(analytics->Events().size(), 2u);
    EXPECT_EQ(analytics->Events()[0].name, "Level Completed");
    const platform::AnalyticsParameters first{
        {"levelnumber", 2}, {"money", 100}, {"stars", 0}, {"customers", 4}, {"lost", 0}};
    EXPECT_EQ(analytics->Events()[0].parameters, first);
    // Only money and customers differ between the runs, 100 and 4 against 0 and 1, so those two
    // would expose values carried over from the first event.
    const platform::AnalyticsParameters second{
        {"levelnumber", 2}, {"money", 0}, {"stars", 0}, {"customers", 1}, {"lost", 0}};
    EXPECT_EQ(analytics->Events()[1].parameters, second)
        << "the second event replaces every value of the first";
}

}  // namespace
}  // namespace sarvoli
