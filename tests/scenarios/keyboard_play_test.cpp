// The game outside a level played with the keyboard alone, through the automation driver: Tab and
// Shift+Tab move a focus that `get` shows, Return presses, the arrows move a slider, and Escape is the
// back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "game/core/constants.h"
#include "game/core/progress_manager.h"
#include "game/scenes/build_list.h"
#include "game/session/session.h"
#include "platform/ads/test_ad_network.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// Adds keyboard helpers to the booted game. A test calls one of the two boot methods first, since
// the driver behind every other helper is empty until then.
class KeyboardPlayTest : public testkit::GameFixture {
  protected:
    void Boot() {
        Launch();
        driver = std::make_unique<testkit::GameDriver>(*game);
    }
    // Straight into bowl cleaning after the start-up chain, as `--minigame bowl` opens it.
    void BootIntoBowlCleaning() {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.firstScene = std::string(Constants::BowlCleaning);
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
        driver = std::make_unique<testkit::GameDriver>(*game);
    }
    json Run(std::string_view command) { return driver->Run(command); }
    // An object that is absent, or an answer with no "focused" field, counts as not focused, so
    // this can be asked before a screen is ready.
    bool Focused(std::string_view path) {
        return driver->Ask("get " + std::string(path)).value("focused", false);
    }
    // The extra frame lets the game handle the press before the next focus or state reading.
    void Key(std::string_view name) {
        Run("key " + std::string(name));
        Run("frames 1");
    }
    // Tab until the focus is on `path`; false when a whole round of the screen's controls did not reach it.
    bool TabTo(std::string_view path, std::string_view key = "tab") {
        // Bounds the search so an unreachable control ends in false, not an endless loop. Focus is
        // tested before each press, so a control that already has it costs none, and once more
        // after the fortieth.
        constexpr int kMostControls = 40;
        for (int press = 0; press < kMostControls; ++press) {
            if (Focused(path)) {
                return true;
            }
            Key(key);
        }
        return Focused(path);
    }

    std::unique_ptr<testkit::GameDriver> driver;
};

// The question has to be forgotten before booting, because the fixture's constructor stores an
// answer. Four presses at five years each give the expected 20, so the slider starts from 0.
TEST_F(KeyboardPlayTest, ThePrivacyQuestionIsAnsweredWithTheKeyboard) {
    ForgetPrivacyAnswer();
    Boot();
    Run("wait //AgreeButton 10");
    Run("seconds 1");
    ASSERT_TRUE(TabTo("//AgeSlider"));
    for (int step = 0; step < 4; ++step) {
        Key("right");
    }
    EXPECT_EQ(Run("get //PrivacyDialog/Panel/Age")["text"], "My age: 20 years") << "five years a step";
    ASSERT_TRUE(TabTo("//AgreeButton", "shift+tab"));
    Key("enter");
    // Reads the settings file afresh, so this passes only if the answer was written to disk. The
    // fallback of 0 differs from the expected 1, so a missing key fails.
    EXPECT_EQ(StoredSettings().GetInt("PrivacyPref", 0), 1);
}

// Follows one focus through title, tour, menu, options panel and level, with each stage relying on
// the screen the previous one left open.
TEST_F(KeyboardPlayTest, FromTheTitleThroughTheMenuIntoALevel) {
    Boot();
    Run("wait //StartButton 10");
    EXPECT_FALSE(Focused("//StartButton")) << "no focus until a key asks for one";
    ASSERT_TRUE(TabTo("//StartButton"));
    Key("enter");
    Run("wait //MenuTutorial/Page0/SkipButton 5");
    ASSERT_TRUE(TabTo("//MenuTutorial/Page0/SkipButton"));
    Key("enter");
    Run("frames 2");
    // The fallback is true here, the reverse of Focused: an answer without the field must fail the
    // check, not pass for a skipped tour.
    EXPECT_FALSE(driver->Ask("get /MenuScreen/Canvas/MenuTutorial").value("active", true)) << "skipped";

    ASSERT_TRUE(TabTo("//OptionsButton"));
    Key("right");
    EXPECT_TRUE(Focused("//OptionsButton")) << "left and right page the shop on the menu";
    Key("down");
    EXPECT_FALSE(Focused("//OptionsButton")) << "up and down still move the focus";
    // The down press moved the focus on, so going backwards is the short way to the button.
    ASSERT_TRUE(TabTo("//OptionsButton", "shift+tab"));
    Key("enter");
    Run("frames 2");
    ASSERT_TRUE(TabTo("//OptionPanel/Panel/Language/Control/IndonesianButton"));
    EXPECT_FALSE(Focused("//LevelPanel/LevelScroll/LevelGrid/Level01")) << "under the panel";
    Key("enter");
    Run("frames 1");
    // Read from the running session's progress, which shows that Enter on the language button
    // changed the setting itself and not just the panel.
    EXPECT_EQ(SessionOf(game->world()).ChangeProgress()->lang, kIndonesian);
    Key("back");
    Run("frames 2");
    EXPECT_FALSE(Run("get /MenuScreen/Options/OptionPanel")["active"]);

    ASSERT_TRUE(TabTo("/MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01"));
    Key("enter");
    Run("wait //PauseButton 10");
    EXPECT_EQ(Run("state")["scene"], "Gameplay");
}

// Switches the row on and off again, leaving it with down and returning with up, so the arrows are
// tried in both directions.
TEST_F(KeyboardPlayTest, AnAccessibilityRowIsReachedAndSwitchedLikeTheOtherOptions) {
    constexpr const char* kToggle = "//OptionPanel/Panel/RelaxedPace/Control/Toggle";
    Boot();
    Run("wait //StartButton 10");
    Run("tap //StartButton");
    Run("wait //MenuTutorial/Page0/SkipButton 5");
    Run("tap //MenuTutorial/Page0/SkipButton");
    Run("tap //OptionsButton");
    Run("frames 2");
    ASSERT_TRUE(TabTo(kToggle));
    Key("enter");
    EXPECT_EQ(StoredSettings().GetInt("RelaxedPace", 0), 1);
    Key("down");
    EXPECT_FALSE(Focused(kToggle));
    ASSERT_TRUE(TabTo(kToggle, "up"));
    Key("enter");
    // Each fallback is the opposite of the expected value, 0 when 1 is wanted and 1 when 0 is, so
    // a key that was never stored cannot pass.
    EXPECT_EQ(StoredSettings().GetInt("RelaxedPace", 1), 0);
}

// Left and right must not move the focus in this scene. The closing Enter confirms it by effect:
// the time scale drops to 0 only if the pause button still receives the press.
TEST_F(KeyboardPlayTest, InBowlCleaningLeftAndRightRubAndLeaveTheFocusWhereItIs) {
    BootIntoBowlCleaning();
    Run("wait //BowlCleanGame 10");
    ASSERT_TRUE(TabTo("//PauseButton"));
    Key("right");
    Key("left");
    EXPECT_TRUE(Focused("//PauseButton"));
    Key("enter");
    Run("frames 1");
    EXPECT_EQ(Run("state")["timeScale"], 0) << "the focused pause button pressed with Enter";
}

}  // namespace
}  // namespace sarvoli
