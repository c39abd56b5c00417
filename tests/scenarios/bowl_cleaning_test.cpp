/*
 * Scenario tests of the bowl cleaning game, played with finger strokes or arrow keys, and of the
 * way into it from the menu. The first fixture boots straight into the game's scene and reads its
 * progress from the `minigame` part of `state`; the second starts at the title screen with test
 * ads. Waiting times matter: a bowl slides in before it can be rubbed, and the clock, the slide
 * and the dirt must all stand still during a pause.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "game/ads/ads_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "tests/scenarios/desktop_ads_fixture.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// Bowl cleaning opened after the start-up chain, as `sarvoli --minigame bowl` opens it, and played through
// the automation driver with raw finger strokes.
class BowlCleaningScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.firstScene = std::string(Constants::BowlCleaning);
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        game = std::make_unique<engine::Harness>(std::move(config));
        // The driver works on the harness, so the harness has to exist first; the final wait means
        // each test starts with the game object present.
        driver = std::make_unique<testkit::GameDriver>(*game);
        Run("wait //BowlCleanGame");
    }

    json Run(std::string_view command) { return driver->Run(command); }
    json Minigame() { return Run("state")["minigame"]; }
    bool Shown(std::string_view path) {
        // Uses Ask with a default, so an answer without an `active` entry counts as not shown and
        // the helper also serves for objects that may be gone.
        return driver->Ask(fmt::format("get {}", path)).value("active", false);
    }
    int Lives() { return Run("state")["wallet"]["lives"].get<int>(); }
    float BowlX() { return Run("get //DirtyBowl")["rect"][0].get<float>(); }
    int BowlCount() {
        int bowls = 0;
        const json tree = Run("tree /BowlCleaning");
        for (const json& object : tree["objects"]) {
            const std::string path = object["path"];
            // Counts bowls directly under the scene's root and skips their parts. In
            // "/BowlCleaning/DirtyBowl" the first slash after the start and the last are both at
            // index 13; a child of the bowl has a later last slash, at 23, and is left out.
            bowls += path.starts_with("/BowlCleaning/DirtyBowl") && path.find('/', 1) == path.rfind('/');
        }
        return bowls;
    }
    // One stroke: the finger goes down, sweeps right, comes back left and lifts.
    void Stroke() {
        // A frame runs after each step so that the game sees every position. Without it the finger
        // would be back at 440 before the game had seen it at 840, and the sweep would be lost.
        for (const char* command : {"down 0 440 420", "frames 1", "move 0 840 420", "frames 1",
                                    "move 0 440 420", "frames 1", "up 0", "frames 1"}) {
            Run(command);
        }
    }

    std::unique_ptr<engine::Harness> game;
    // Declared after `game`, so it is destroyed first and does not outlive the harness it was
    // built on.
    std::unique_ptr<testkit::GameDriver> driver;
};

TEST_F(BowlCleaningScenario, RubbedBowlsLeaveAndPayLivesUntilTheTimeIsUpAndTheMessageLeadsToTheMenu) {
    EXPECT_EQ(Minigame()["kind"], "bowl");
    EXPECT_EQ(Minigame()["timer"], "1:30");
    Run("seconds 2.5");
    ASSERT_EQ(Minigame()["state"], "GAMEPLAY");
    const int lives = Lives();

    float dirt = Minigame()["dirt"].get<float>();
    EXPECT_EQ(dirt, 1);
    int strokes = 0;
    // The limit of 40 strokes ends the loop if the bowl does not come clean; the assertion after
    // it then reports the failure.
    while (Minigame()["bowlsCleaned"] == 0 && strokes < 40) {
        Stroke();
        ++strokes;
        // Dirt must fall with every stroke but the one that finishes the bowl, since the count
        // then goes up and the next bowl starts again at 1.
        if (Minigame()["bowlsCleaned"] == 0) {
            const float now = Minigame()["dirt"].get<float>();
            EXPECT_LT(now, dirt) << "stroke " << strokes;
            dirt = now;
        }
    }
    ASSERT_EQ(Minigame()["bowlsCleaned"], 1) << "after " << strokes << " strokes";
    EXPECT_EQ(Lives(), lives + 1);

    const float leaving = BowlX();
    Run("frames 5");
    EXPECT_GT(BowlX(), leaving) << "the clean bowl slides out";
    Run("seconds 1");
    EXPECT_EQ(Minigame()["dirt"], 1) << "the next bowl";
    // A second later the clean bowl must be gone and its successor in place; two here would mean
    // the old one had stayed in the scene.
    EXPECT_EQ(BowlCount(), 1) << "one bowl in front";
    EXPECT_EQ(Lives(), lives + 1);

    // The clock started at 1:30, which is 90 s, so this runs it out however much had already
    // passed.
    Run("seconds 90");
    EXPECT_EQ(Minigame()["state"], "END");
    EXPECT_EQ(Minigame()["timer"], "0:00");
    const std::string message = Run("get //Notice/Panel/NoticeText")["text"];
    // One bowl was cleaned, so the closing message has to carry the number 1 with this punctuation
    // around it.
    EXPECT_NE(message.find(": 1."), std::string::npos) << message;

    Run("tap //Notice/Panel/MsgBox");
    Run("wait //LevelPanel");
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
    EXPECT_FALSE(Run("state").contains("minigame"));
    EXPECT_EQ(Lives(), lives + 1);
}

TEST_F(BowlCleaningScenario, ThePauseButtonStopsTheClockTheSlideAndTheRubbingUntilTheBackKeyResumes) {
    // Shorter than the 2.5 s used elsewhere: play has begun but the bowl is still sliding in, so
    // the pause has a movement to stop.
    Run("seconds 2.2");
    ASSERT_EQ(Minigame()["state"], "GAMEPLAY");
    Run("tap //PauseButton");
    ASSERT_TRUE(Shown("//PauseScreen"));
    const std::string timer = Minigame()["timer"];
    const float sliding = BowlX();
    Run("seconds 3");
    for (int k = 0; k < 5; ++k) {
        Stroke();
    }
    EXPECT_EQ(Minigame()["timer"], timer);
    EXPECT_EQ(BowlX(), sliding) << "the slide in waits";
    EXPECT_EQ(Minigame()["dirt"], 1) << "rubbing over the pause screen cleans nothing";

    Run("key back");
    Run("seconds 1");
    EXPECT_FALSE(Shown("//PauseScreen"));
    EXPECT_NE(Minigame()["timer"], timer);
    // The slide goes on to the right from where it stopped, and the stroke after it shows that
    // rubbing works again.
    EXPECT_GT(BowlX(), sliding);
    Stroke();
    EXPECT_LT(Minigame()["dirt"].get<float>(), 1);
}

TEST_F(BowlCleaningScenario, LeftAndRightPressedInTurnCleanABowlAndTakeTheHintAway) {
    Run("seconds 2.5");
    ASSERT_TRUE(Shown("//BowlTutorial"));
    const int lives = Lives();
    Run("key right");  // from standing still, rightwards is no change of direction
    Run("frames 1");
    EXPECT_EQ(Minigame()["dirt"], 1);
    EXPECT_FALSE(Shown("//BowlTutorial"));
    // Starts with left because the last key was right, so each of the 28 presses reverses the
    // direction. Together they clean one bowl and pay one life.
    for (int k = 0; k < 28; ++k) {
        Run(k % 2 == 0 ? "key left" : "key right");
        Run("frames 1");
    }
    EXPECT_EQ(Minigame()["bowlsCleaned"], 1);
    EXPECT_EQ(Lives(), lives + 1);
}

// From the menu: the bonus panel's lives button asks first, and a test video watched to its end opens the
// game.
class BowlCleaningEntryScenario : public testkit::DesktopAdsFixture {};

TEST_F(BowlCleaningEntryScenario, TheLivesButtonAsksThenAWatchedVideoOpensBowlCleaning) {
    Run("tap //StartButton");
    Run("wait //MenuTutorial 5");
    Run("tap //MenuTutorial/Page0/SkipButton");
    Run("frames 2");
    // Waits until a rewarded video is ready, as the Yes further down has to play one. The manager
    // and its wrapper are tested before use because either may still be null early on.
    ASSERT_TRUE(game->RunUntil(
        [this] {
            const AdsManager* ads = SessionOf(game->world()).ads.Get();
            return ads && ads->Wrapper(AdsProvider::Yodo1) &&
                   ads->Wrapper(AdsProvider::Yodo1)->IsRewardedReady();
        },
        20));
    Run("tap //BonusButton");
    Run("tap //LivesAdButton");
    const std::string question = Run("get //DialogBox/Panel/DialogText")["text"];
    EXPECT_EQ(question, Localized(SessionOf(game->world()), testkit::ShippedGameAssets()->bowl.message));
    EXPECT_EQ(Run("get //DialogBox/Panel/Yes/Label")["text"], "Yes");
    Run("tap //DialogBox/Panel/No");
    EXPECT_FALSE(driver->Ask("get //DialogBox").value("active", false));
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");

    // Asking again after a No must work, so refusing uses nothing up. The longer wait covers the
    // video as well as the loading of the scene.
    Run("tap //LivesAdButton");
    Run("tap //DialogBox/Panel/Yes");
    Run("wait //BowlCleanGame 15");
    EXPECT_EQ(Run("state")["scene"], "BowlCleaning");
    EXPECT_EQ(Run("state")["minigame"]["kind"], "bowl");
}

TEST_F(BowlCleaningEntryScenario, AnIndonesianPlayerIsAskedWithIndonesianButtons) {
    Run("tap //StartButton");
    Run("wait //MenuTutorial 5");
    Run("tap //MenuTutorial/Page0/SkipButton");
    // The language changes while the menu is already open, so the dialog has to take its texts
    // from the current setting. No video is awaited, as the test stops at the question.
    SessionOf(game->world()).ChangeProgress()->lang = kIndonesian;
    Run("frames 2");
    Run("tap //BonusButton");
    Run("tap //LivesAdButton");
    EXPECT_EQ(Run("get //DialogBox/Panel/DialogText")["text"],
              testkit::ShippedGameAssets()->bowl.message[kIndonesian]);
    EXPECT_EQ(Run("get //DialogBox/Panel/Yes/Label")["text"], "Ya");
    EXPECT_EQ(Run("get //DialogBox/Panel/No/Label")["text"], "Tidak");
}

}  // namespace
}  // namespace sarvoli
