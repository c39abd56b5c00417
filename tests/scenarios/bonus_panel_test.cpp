/*
 * Runs the rewarded videos of the menu's bonus panel and of the result screen against simulated ad
 * networks. It checks what a video watched to its end pays, how the wait after it blocks the
 * buttons, and that a video ended early changes nothing. The fixture's constructor skips the menu
 * tutorial, so a test begins on the menu; it then waits for a loaded video, taps a button and
 * compares the wallet, the next allowed time and the buttons' state. Two parameterised suites
 * repeat the early close over ways of closing and over the panel's buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/bot/level_bot.h"
#include "game/ads/ads_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/session/session.h"
#include "tests/scenarios/desktop_ads_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// These share one wait: the tests expect them to be usable together and blocked together.
constexpr std::string_view kVideoButtons[] = {"//WatchAdButton", "//LivesAdButton", "//BonusStageAdButton"};

// The menu's bonus panel in the desktop game with its simulated networks as shipped, played through the
// automation driver: the videos are the full-screen test ads, watched to their end.
class BonusPanelScenarioTest : public testkit::DesktopAdsFixture {
  protected:
    // The base fixture has already started the game and the driver, so commands work here. Leaving
    // the tutorial open would keep the tests from starting on the plain menu.
    BonusPanelScenarioTest() {
        Run("tap //StartButton");
        Run("wait //MenuTutorial 5");
        Run("tap //MenuTutorial/Page0/SkipButton");
        Run("frames 2");
    }

    json Get(std::string_view path) { return Run("get " + std::string(path)); }
    // Empty while nothing is shown at `path`.
    std::string TextOf(std::string_view path) {
        // Asks instead of running, because a missing object is a normal answer here and yields the
        // default, an empty text.
        return driver->Ask("get " + std::string(path)).value("text", "");
    }
    // An object whose answer has no such field counts as not usable.
    bool Usable(std::string_view path) { return Get(path).value("interactable", false); }
    json Wallet() { return Run("state")["wallet"]; }

    // The networks take a few seconds to start and load their first video.
    void WaitForAVideo() {
        ASSERT_TRUE(game->RunUntil(
            [this] {
                // The manager and its wrapper may both still be missing while the networks start,
                // so each is checked before it is used.
                const AdsManager* ads = SessionOf(game->world()).ads.Get();
                return ads && ads->Wrapper(AdsProvider::Yodo1) &&
                       ads->Wrapper(AdsProvider::Yodo1)->IsRewardedReady();
            },
            20));
    }

    // Frames one at a time until `text` shows at `path`, at most `seconds`.
    bool WaitForText(std::string_view path, std::string_view text, double seconds) {
        // Thirty frames to the second: a limit of 7 allows 210 looks. Stepping singly returns on
        // the very frame the text appears, which lets a caller check what else that frame shows.
        for (int frame = 0; frame < seconds * 30; ++frame) {
            if (TextOf(path) == text) {
                return true;
            }
            Run("frames 1");
        }
        return false;
    }

    // The first level from the menu, ended at once with `money` earned; its result's count is skipped.
    void EndALevelWith(int money) {
        // Marked done so that no tutorial holds up the level that is about to start.
        SessionOf(game->world()).ChangeProgress()->gameTutsDone = true;
        SessionOf(game->world()).ChangeProgress()->comboExplain = true;
        Run("tap //BonusButton");
        Run("wait //BonusPanel/Panel/CloseButton");
        Run("tap //BonusPanel/Panel/CloseButton");
        Run("frames 2");
        Run("tap /MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01");
        ASSERT_TRUE(game->RunUntil(
            [this] {
                // The level does not exist until its scene has loaded, so null is expected at
                // first.
                const GameStates* level = game->world().FindObjectOfType<GameStates>();
                return level && level->gameState == GameState::GAMEPLAY;
            },
            10));
        GameStates& level = *game->world().FindObjectOfType<GameStates>();
        // Money is set before the timer runs out, so the result half a second later counts this
        // sum.
        level.money = money;
        level.timer = 0.5;
        Run("wait //ResultCanvas/Panel/SkipButton");
        Run("seconds 1");
        Run("tap //ResultCanvas/Panel/SkipButton");
        Run("seconds 1");
    }

    // The bot plays the level on screen to its result; the result's count is skipped.
    void PlayLevel() {
        // Made on the world before the level is there; stepping starts only once the level has
        // been found.
        bot::LevelBot player(game->world());
        ASSERT_TRUE(
            game->RunUntil([this] { return game->world().FindObjectOfType<GameStates>() != nullptr; }, 5));
        const GameStates* level = game->world().FindObjectOfType<GameStates>();
        // Stops after 9000 frames, or five minutes of play, if the result never completes.
        for (int frame = 0;
             frame < 30 * 300 && !(level->gameState == GameState::END && level->starDoneCollect); ++frame) {
            player.Step();
            game->Frames(1);
        }
        // Tells a finished level from one cut off by the frame limit.
        ASSERT_EQ(level->gameState, GameState::END);
        Run("wait //ResultCanvas/Panel/SkipButton");
        Run("seconds 1");
        Run("tap //ResultCanvas/Panel/SkipButton");
        Run("seconds 1");
    }
};

// Follows one player through the whole round: a ticket for the first video, all buttons blocked
// for the wait, then a level whose money a second video doubles.
TEST_F(BonusPanelScenarioTest, ATicketForAVideoThenAFifteenMinuteWaitThenTheLevelsMoneyDoubled) {
    Run("tap //BonusButton");
    Run("wait //WatchAdButton");
    EXPECT_EQ(TextOf("//BonusTokens/BonusText"), "00");
    WaitForAVideo();
    for (std::string_view button : kVideoButtons) {
        EXPECT_TRUE(Usable(button)) << button;
    }

    Run("tap //WatchAdButton");
    EXPECT_EQ(TextOf("//Title"), "Test ad — Yodo1");
    // The ticket must appear within 7 seconds, without a tap to close the video.
    ASSERT_TRUE(WaitForText("//BonusTokens/BonusText", "01", 7)) << "the video pays when its count-down ends";
    EXPECT_EQ(Wallet()["BonusToken"], 1);
    EXPECT_EQ(TextOf("//AdWaitPanel/AdWaitText"), "14m : 59s") << "on the frame the ticket shows";
    EXPECT_TRUE(Get("//BonusButton/BonusIndicator")["active"]);
    Run("frames 2");
    EXPECT_EQ(driver->Ask("get //AdCloseButton")["ok"], false) << "the paid video closed itself";
    EXPECT_EQ(
        TextOf("//Notice/Panel/NoticeText"),
        Localized(SessionOf(game->world()), testkit::ShippedGameAssets()->screens.Get("bonus.adsBonus")));
    Run("tap //Notice/Panel/MsgBox");
    for (std::string_view button : kVideoButtons) {
        EXPECT_FALSE(Usable(button)) << button;
    }

    // Minutes: the clock jumps past the rest of the wait, so the buttons must open without fifteen
    // minutes of play.
    Run("clock advance 15");
    Run("frames 2");
    for (std::string_view button : kVideoButtons) {
        EXPECT_TRUE(Usable(button)) << button;
    }
    EXPECT_FALSE(Get("//BonusPanel/Panel/AdWaitPanel")["active"]);

    Run("tap //BonusPanel/Panel/CloseButton");
    Run("frames 2");
    Run("tap /MenuScreen/Canvas/LevelPanel/LevelScroll/LevelGrid/Level01");
    PlayLevel();
    const int levelMoney = game->world().FindObjectOfType<GameStates>()->money;
    ASSERT_GT(levelMoney, 0) << "the bot earns money in the first level";
    // Read on the result screen, when the level's money is already in the wallet. Doubling
    // therefore adds it once more: with 40 earned, the notice says 80 while the wallet grows by
    // 40.
    const int wallet = Wallet()["money"];
    // The first video is used up, so another has to load before the button can offer one.
    WaitForAVideo();
    ASSERT_TRUE(Usable("//DoubleMoneyButton"));
    Run("tap //DoubleMoneyButton");
    Run("tap //DialogBox/Panel/Yes");
    EXPECT_FALSE(Usable("//DoubleMoneyButton")) << "one video per level";
    EXPECT_EQ(TextOf("//Title"), "Test ad — Yodo1");
    const std::string doubled =
        Localized(SessionOf(game->world()), testkit::ShippedGameAssets()->screens.Get("double.message"));
    ASSERT_TRUE(WaitForText("//Notice/Panel/NoticeText",
                            doubled + " Rp. " + std::to_string(2 * levelMoney) + " K", 7));
    EXPECT_EQ(Wallet()["money"], wallet + levelMoney);
    Run("tap //Notice/Panel/MsgBox");
    // Closing the notice leads out of the level by itself; no other button is tapped.
    Run("wait //BonusButton 5");
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
}

TEST_F(BonusPanelScenarioTest, WhileTheAdWaitRunsTheDoubleMoneyButtonSaysWhenThenOffersAgain) {
    // The half minute is slack for the seconds the level takes. The label drops fractions, so a
    // little under 7.5 reads 7, three minutes later it reads 4, and five more end the wait.
    SessionOf(game->world()).ChangeProgress()->nextAdTime =
        game->world().clock().Now() + engine::TimeSpan::FromMinutes(7.5);
    EndALevelWith(120);
    EXPECT_FALSE(Usable("//DoubleMoneyButton"));
    EXPECT_EQ(TextOf("//DoubleMoneyButton/Label"), "Available in 7 minutes");
    Run("clock advance 3");
    Run("frames 1");
    EXPECT_EQ(TextOf("//DoubleMoneyButton/Label"), "Available in 4 minutes");
    Run("clock advance 5");
    Run("frames 1");
    EXPECT_TRUE(Usable("//DoubleMoneyButton"));
    EXPECT_EQ(TextOf("//DoubleMoneyButton/Label"), "Watch a video: money x2");
}

// A way of ending the test ad before its count-down pays.
struct EarlyCloseCase {
    // The name labels the test, and the command is run while the ad is on screen.
    const char* name;
    const char* command;
};

void PrintTo(const EarlyCloseCase& close, std::ostream* out) {
    *out << close.name;
}

class DoubleMoneyEarlyCloseTest : public BonusPanelScenarioTest,
                                  public ::testing::WithParamInterface<EarlyCloseCase> {};

TEST_P(DoubleMoneyEarlyCloseTest, AVideoClosedEarlyPaysNothingAndTheButtonOffersItAgain) {
    EndALevelWith(120);
    WaitForAVideo();
    // Wallet and next allowed time are noted before the video, so the checks can show that neither
    // moved.
    const json wallet = Wallet();
    const std::string nextAdTime = Run("state")["nextAdTime"];
    Run("tap //DoubleMoneyButton");
    Run("tap //DialogBox/Panel/Yes");
    ASSERT_EQ(TextOf("//Title"), "Test ad — Yodo1");
    EXPECT_FALSE(Usable("//DoubleMoneyButton"));

    Run(GetParam().command);
    // Leaves time for a late reward to arrive before the wallet is compared.
    Run("seconds 6");
    EXPECT_EQ(driver->Ask("get //AdCloseButton")["ok"], false);
    EXPECT_EQ(Wallet(), wallet);
    EXPECT_EQ(Run("state")["nextAdTime"], nextAdTime);
    EXPECT_EQ(Run("state")["scene"], "Gameplay");
    EXPECT_TRUE(Usable("//DoubleMoneyButton")) << "the offer is back";
    EXPECT_EQ(TextOf("//DoubleMoneyButton/Label"), "Watch a video: money x2");

    // The early close must not have used up the offer: a second video watched to its end pays as
    // usual, 240 in the notice and 120 more in the wallet.
    WaitForAVideo();
    Run("tap //DoubleMoneyButton");
    Run("tap //DialogBox/Panel/Yes");
    const std::string doubled =
        Localized(SessionOf(game->world()), testkit::ShippedGameAssets()->screens.Get("double.message"));
    ASSERT_TRUE(WaitForText("//Notice/Panel/NoticeText", doubled + " Rp. 240 K", 7));
    EXPECT_EQ(Wallet()["money"], wallet["money"].get<int>() + 120);
}

INSTANTIATE_TEST_SUITE_P(ResultScreen, DoubleMoneyEarlyCloseTest,
                         ::testing::Values(EarlyCloseCase{"CloseButton", "tap //AdCloseButton"},
                                           EarlyCloseCase{"BackKey", "key back"}),
                         [](const ::testing::TestParamInfo<EarlyCloseCase>& info) {
                             return std::string(info.param.name);
                         });

// A video asked for on a screen, and the back key pressed while it plays.
struct VideoCase {
    const char* name;
    // A plain function pointer, so the cases can only use lambdas that capture nothing.
    void (*ask)(testkit::GameDriver&);  // from the menu with the bonus panel open
    const char* behind;                 // on screen under the video, and still there after it
    const char* button;                 // the way to the video, usable again after an early close
};

void PrintTo(const VideoCase& video, std::ostream* out) {
    *out << video.name;
}

class BackDuringAVideoTest : public BonusPanelScenarioTest, public ::testing::WithParamInterface<VideoCase> {
  protected:
    std::string NextAdTime() { return Run("state")["nextAdTime"]; }
};

// The key must end the video and go no further. If it also reached the menu, the bonus panel would
// close, or the scene would change.
TEST_P(BackDuringAVideoTest, TheBackKeyClosesTheVideoEarlyAndReachesNothingBehindIt) {
    const VideoCase& video = GetParam();
    Run("tap //BonusButton");
    Run("wait //WatchAdButton");
    WaitForAVideo();
    const std::string nextAdTime = NextAdTime();
    video.ask(*driver);
    ASSERT_EQ(TextOf("//Title"), "Test ad — Yodo1");

    Run("key back");
    Run("frames 2");
    EXPECT_EQ(driver->Ask("get //AdCloseButton")["ok"], false);
    Run("seconds 6");
    // Two of the videos lead to another scene once they pay, so staying on the menu also shows
    // that nothing was granted.
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
    EXPECT_EQ(Wallet()["BonusToken"], 0) << "a video closed early pays nothing";
    EXPECT_EQ(NextAdTime(), nextAdTime) << "nor starts the wait";
    EXPECT_TRUE(Get(video.behind)["active"]);
    EXPECT_TRUE(Usable(video.button));
    EXPECT_EQ(driver->Ask("get //DialogBox")["ok"], false) << "no question opened behind the video";
}

INSTANTIATE_TEST_SUITE_P(
    Menu, BackDuringAVideoTest,
    ::testing::Values(VideoCase{"BonusToken",
                                [](testkit::GameDriver& driver) { driver.Run("tap //WatchAdButton"); },
                                "//BonusPanel", "//WatchAdButton"},
                      VideoCase{"BowlCleaning",
                                [](testkit::GameDriver& driver) {
                                    // This video is asked for through a question, which has to be
                                    // answered before the ad starts and must not be open again
                                    // afterwards.
                                    driver.Run("tap //LivesAdButton");
                                    driver.Run("tap //DialogBox/Panel/Yes");
                                },
                                "//BonusPanel", "//LivesAdButton"},
                      VideoCase{"BonusStage",
                                [](testkit::GameDriver& driver) { driver.Run("tap //BonusStageAdButton"); },
                                "//BonusPanel", "//BonusStageAdButton"}),
    [](const ::testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sarvoli
