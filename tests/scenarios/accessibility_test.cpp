/*
 * Boots the game into level 1 with chosen accessibility settings already on disk, and checks what
 * the relaxed pace and the left-handed layout change in play. A test calls the launch helper
 * first: the harness and the driver that the other helpers use are null until then. After that the
 * world is read through the driver's JSON answers or straight from the level's state object. One
 * test launches twice with the same seed, so that two paces can be compared on the same customer.
 */
#include "game/core/accessibility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/bot/bot_session.h"
#include "app/bot/level_bot.h"
#include "app/bot/temporary_folder.h"
#include "engine/core/settings_store.h"
#include "tests/scenarios/booted_level_fixture.h"
#include "tests/scenarios/game_driver.h"

namespace sarvoli {
namespace {

// The game booted straight into level 1 on a data folder whose stored settings hold the player's
// accessibility choices, read and answered through the automation driver.
class AccessibilityScenarioTest : public ::testing::Test {
  protected:
    // The choices reach the game only through the saved file, so they are written before the
    // harness opens the same folder. A failed assertion returns from this function alone; the
    // calling test goes on.
    void Launch(const Accessibility& choices, std::uint64_t seed = 3) {
        engine::SettingsStore settings(folder.path / "settings.json");
        choices.Write(settings);
        ASSERT_TRUE(settings.Save());
        SceneOptions options;
        options.introSeconds = 0.1;
        options.firstScene = "Gameplay";
        options.firstLevel = 1;
        options.afterLoad = [](ProgressManager& progress) {
            testkit::TutorialSeen(progress);
            bot::OwnEverything(progress);
        };
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        config.seed = seed;
        config.dataFolder = folder.path;
        game = std::make_unique<engine::Harness>(std::move(config));
        // Made from the new harness, so it is replaced at each launch together with it.
        driver = std::make_unique<testkit::GameDriver>(*game);
        ASSERT_TRUE(
            game->RunUntil([this] { return Level() && Level()->gameState == GameState::GAMEPLAY; }, 8));
    }

    // Looked up afresh at each call, and null while no level is loaded.
    GameStates* Level() const { return game->world().FindObjectOfType<GameStates>(); }

    // The patience bar of the first customer with an order, as `tree` lists it.
    std::optional<std::string> FirstPatienceBar() {
        // Ten looks, each miss followed by a second of play; after the tenth the result is empty.
        for (int second = 0; second < 10; ++second) {
            const nlohmann::json tree = driver->Run("tree /Gameplay");
            for (const nlohmann::json& object : tree["objects"]) {
                const std::string path = object["path"];
                // The middle of the path is left open so that a customer of whatever number
                // matches.
                if (path.starts_with("/Gameplay/Customer_") && path.ends_with("/Canvas/Frame/Bar")) {
                    return path;
                }
            }
            driver->Run("seconds 1");
        }
        return std::nullopt;
    }

    // How much of its bar the first customer's patience loses in 3 seconds.
    double BarDropIn3Seconds(const Accessibility& choices, std::string& bar) {
        Launch(choices);
        const std::optional<std::string> found = FirstPatienceBar();
        // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(found.has_value()) << "no customer came";
        bar = found.value_or("");
        const double before = driver->Run("get " + bar)["fill"];
        driver->Run("seconds 3");
        const double after = driver->Run("get " + bar)["fill"];
        // Fill runs down, so the drop is positive: from 0.9 to 0.6 it is 0.3.
        return before - after;
    }

    // Matches anywhere in the path, so a child of such an object counts as well.
    bool AThiefShows() {
        const nlohmann::json tree = driver->Run("tree /Gameplay");
        for (const nlohmann::json& object : tree["objects"]) {
            if (object["path"].get<std::string>().find("/Maling") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Element 0 is the left edge and element 2 the width, which is all the layout test below uses.
    std::array<float, 4> Rect(std::string_view path) {
        return driver->Run("get " + std::string(path))["rect"].get<std::array<float, 4>>();
    }

    bot::TemporaryFolder folder;
    std::unique_ptr<engine::Harness> game;
    std::unique_ptr<testkit::GameDriver> driver;
};

TEST_F(AccessibilityScenarioTest, AtTheRelaxedPaceACustomersBarLastsOneAndAHalfTimesAsLong) {
    std::string usualBar;
    const double usual = BarDropIn3Seconds({}, usualBar);
    std::string relaxedBar;
    const double relaxed = BarDropIn3Seconds({.relaxedPace = true}, relaxedBar);
    EXPECT_EQ(usualBar, relaxedBar) << "the same seed brings the same customer";
    // Guards the division below against a bar that did not move.
    ASSERT_GT(relaxed, 0);
    EXPECT_NEAR(usual / relaxed, 1.5, 0.01) << usual << " against " << relaxed;
}

TEST_F(AccessibilityScenarioTest, ALevelTheBotPlaysAtTheRelaxedPaceHasNoThiefAndSaysSoOnItsResult) {
    Launch({.relaxedPace = true});
    // Read after the launch has handed out its gifts and before play, so the last check sees the
    // level's gain alone.
    const nlohmann::json tokensBefore = driver->Run("state")["wallet"]["token"];
    bot::LevelBot player(game->world());
    int checks = 0;
    // A thief stays two seconds: looking once a second cannot miss one.
    while (!(Level()->gameState == GameState::END && Level()->starDoneCollect) && checks < 12 * 60) {
        // Thirty frames make one second, so the loop gives up after 720 checks, or twelve minutes
        // of play.
        for (int frame = 0; frame < 30; ++frame) {
            player.Step();
            game->Frames(1);
        }
        ++checks;
        ASSERT_FALSE(AThiefShows()) << "after " << checks << " s";
    }
    // The loop also ends at its time limit; this tells a finished level from one that ran out of
    // checks.
    ASSERT_EQ(Level()->gameState, GameState::END);
    driver->Run("seconds 6");
    const nlohmann::json note = driver->Run("get /Gameplay/HudOverlay/ResultCanvas/Panel/RelaxedNote");
    EXPECT_EQ(note["active"], true);
    EXPECT_EQ(note["text"], "Played at a relaxed pace");
    const nlohmann::json state = driver->Run("state");
    // This seed's bot earns all three stars, so the result also brings the first three stars' gem.
    EXPECT_EQ(state["stars"]["Level01"], 3) << "stars are earned as at any pace";
    EXPECT_EQ(state["wallet"]["token"], tokensBefore.get<int>() + 1) << "and so is the gem";
}

TEST_F(AccessibilityScenarioTest, TheResultOfALevelAtTheUsualPaceSaysNothingOfThePace) {
    Launch({});
    // Cuts the level short: it ends half a second later without being played.
    Level()->timer = 0.5;
    ASSERT_TRUE(game->RunUntil([this] { return Level()->gameState == GameState::END; }, 2));
    driver->Run("seconds 2");
    // The result must be on screen, or the hidden note below would prove nothing.
    EXPECT_EQ(driver->Run("get //ResultCanvas")["active"], true);
    EXPECT_EQ(driver->Run("get /Gameplay/HudOverlay/ResultCanvas/Panel/RelaxedNote")["active"], false);
}

// A left-handed player still finds each drink's button under the machine that pours it.
TEST_F(AccessibilityScenarioTest, InTheLeftHandedLayoutEachDrinkButtonStaysBesideItsMachine) {
    Launch({.leftHanded = true});
    const auto bowl = Rect("//BowlButton");
    for (std::string_view drink : {"Tea", "OrangeJuice"}) {
        const auto button = Rect("//Button_" + std::string(drink));
        const auto machine = Rect("//" + std::string(drink) + "Dispenser");
        // Left edge plus half the width: a button at 100 that is 40 wide has its middle at 120,
        // which must fall between the machine's two edges.
        const double middle = button[0] + button[2] / 2;
        EXPECT_GT(middle, machine[0]) << drink;
        EXPECT_LT(middle, machine[0] + machine[2]) << drink;
        EXPECT_LT(button[0] + button[2], bowl[0]) << drink;
    }
}

}  // namespace
}  // namespace sarvoli
