/*
 * Plays the whole game through the automation driver and checks what the back key does: close the
 * topmost open panel, leave the menu for the title, toggle a pause, or ask before quitting. Losing
 * focus and closing the window are covered beside it, with an in-memory notification service
 * recording the reminder that quitting schedules. A test calls the start helper first, because the
 * driver and the booted world do not exist before it. Presses are then sent and stepped for two
 * frames, and the outcome is read from the list of open panels, the time scale or objects looked
 * up by path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/backkey/back_button_handler.h"
#include "game/backkey/back_button_level_select.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/session/session.h"
#include "game/shop/bonus_menu.h"
#include "game/shop/upgrade_manager.h"
#include "platform/android/test_notifications.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

// The whole game with an in-memory notification service, started in `firstScene` for a player that
// `prepare` makes, played through the automation driver.
class BackKeyTest : public testkit::GameFixture {
  protected:
    // `systemLanguage` is the device's, which the game starts in before the save is read.
    void Start(std::string_view firstScene, std::function<void(ProgressManager&)> prepare = {},
               const char* systemLanguage = "en") {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.firstScene = std::string(firstScene);
        // Only the level scene is given a level number; the other scenes start without one.
        if (firstScene == Constants::GamePlay) {
            options.firstLevel = 1;
        }
        options.afterLoad = std::move(prepare);
        // The game gets the very object the fixture holds, so a test can read what was scheduled.
        options.makeNotifications = [this](engine::World&) { return notifications; };
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        config.dataFolder = dataFolder;
        // Booting is held back so that the system language can be set first; it is one of the
        // things the game reads as it starts.
        config.boot = false;
        game = std::make_unique<engine::Harness>(std::move(config));
        game->world().application().SetSystemLanguage(systemLanguage);
        game->world().Boot();
        driver = std::make_unique<testkit::GameDriver>(*game);
        // Booting only begins the way to the first scene, so the helper waits for it to arrive
        // before it touches anything there.
        ASSERT_TRUE(game->RunUntil([this, firstScene] { return State()["scene"] == firstScene; }, 5));
        Run("frames 2");
        DeclineTheBonusStageOffer();
    }

    json Run(std::string_view command) { return driver->Run(command); }
    // The menu's bonus-stage offer comes up in some visits; declined, the panels are the test's own.
    void DeclineTheBonusStageOffer() {
        // Does nothing when the offer is absent, so it can be called after every arrival.
        if (Find("//BonusStagePanel") != nullptr) {
            Run("tap //LaterButton");
        }
    }
    // Visits of the menu from the title, until one draws the bonus-stage offer.
    bool VisitTheMenuUntilTheOfferShows() {
        // The offer does not come on every visit, hence up to twenty rounds of title then menu.
        // False means that a scene failed to arrive within its limit or that no round brought the
        // offer. Unlike the start helper, this leaves the offer open.
        for (int visit = 0; visit < 20; ++visit) {
            for (const std::string_view scene : {Constants::TitleScreen, Constants::MenuScreen}) {
                ChangeScene(SessionOf(game->world()), scene);
                if (!game->RunUntil([this, scene] { return State()["scene"] == scene; }, 5)) {
                    return false;
                }
            }
            Run("frames 2");
            if (Shown("//BonusStagePanel")) {
                return true;
            }
        }
        return false;
    }
    // The names of the panels the back key would close, the topmost last.
    json Panels() { return Run("state")["panels"]; }
    double TimeScale() { return Run("state")["timeScale"]; }
    // The frames after the press let the game act on it before the test looks.
    void Back() {
        Run("key back");
        Run("frames 2");
    }
    // Shown means no more than that the path is found; the tests use it for both presence and
    // absence.
    bool Shown(std::string_view path) { return Find(path) != nullptr; }
    BackButtonHandler& Handler() { return *game->world().FindObjectOfType<BackButtonHandler>(); }

    // Exists from the fixture's construction, before the game is made, and is shared with it.
    std::shared_ptr<platform::TestNotifications> notifications =
        std::make_shared<platform::TestNotifications>();
    std::unique_ptr<testkit::GameDriver> driver;
};

// Passed as `prepare`. Without this flag the back key does not leave the menu, as a test below
// checks.
void MenuTutorialDone(ProgressManager& progress) {
    progress.menuTutsDone = true;
}

// Passed as `prepare` for tests in a level; without these flags losing focus does not pause the
// level.
void LevelTutorialDone(ProgressManager& progress) {
    progress.gameTutsDone = true;
    progress.comboExplain = true;
}

TEST_F(BackKeyTest, EachPressClosesThePanelOpenedLastThenTheMenuGoesBackToTheTitle) {
    Start(Constants::MenuScreen, MenuTutorialDone);
    Run("tap //FreeGemsButton");
    // Opened second, so it must be the first to close.
    BonusMenu::OpenBonusPanel(SessionOf(game->world()));
    Run("frames 1");
    EXPECT_EQ(Panels(), json({"FreeGemsPanel", "BonusPanel"}));

    Back();
    EXPECT_FALSE(Shown("//BonusPanel"));
    EXPECT_TRUE(Shown("//FreeGemsPanel"));
    EXPECT_EQ(Panels(), json({"FreeGemsPanel"}));
    Back();
    EXPECT_FALSE(Shown("//FreeGemsPanel"));
    // The empty list is spelled out, since empty braces would not build a JSON array.
    EXPECT_EQ(Panels(), json::array());
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
    // With no panel left the press falls through to the scene, which takes some frames to change.
    Back();
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "TitleScreen"; }, 5));
}

TEST_F(BackKeyTest, TheBonusStageOfferIsDeclinedByTheBackKeyAsLaterDoes) {
    Start(Constants::MenuScreen, MenuTutorialDone);
    // The start helper has already declined an offer that came up at once, so a fresh one is
    // sought here.
    ASSERT_TRUE(VisitTheMenuUntilTheOfferShows());
    EXPECT_EQ(Panels(), json({"BonusStagePanel"}));
    Back();
    // Time enough for a scene change to show, had the press been handled twice.
    Run("seconds 1");
    EXPECT_FALSE(Shown("//BonusStagePanel"));
    EXPECT_EQ(Run("state")["scene"], "MenuScreen") << "the press went past the offer";
    EXPECT_FALSE(Shown("//DialogBox"));
    Back();
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "TitleScreen"; }, 5));
}

TEST_F(BackKeyTest, BeforeTheMenuTutorialIsDoneTheMenuStays) {
    // Nothing is prepared, so the tutorial flag keeps the value of a new player.
    Start(Constants::MenuScreen);
    Back();
    Run("seconds 2");
    EXPECT_EQ(Run("state")["scene"], "MenuScreen");
}

TEST_F(BackKeyTest, OnePressClosesTheLevelSelectCanvasAndThePanelOverIt) {
    Start(Constants::MenuScreen, MenuTutorialDone);
    // Needed only for its scene: the new object has to live in the same one as the menu's canvas.
    engine::GameObject* holder = game->world().Find("Canvas");
    ASSERT_NE(holder, nullptr);
    engine::GameObject* levelSelect = holder->scene()->CreateObject("LevelSelect");
    auto* canvas = levelSelect->AddComponent<engine::Canvas>();
    auto* select = levelSelect->AddComponent<BackButtonLevelSelect>();
    int closings = 0;
    // The callback counts closings, which shows whether one press closes the canvas more than
    // once.
    select->invokeAction = true;
    select->action = [&closings] { ++closings; };
    // One frame for the added components to start before the canvas is opened.
    Run("frames 1");
    select->OpenPanel();
    select->OpenPanel();  // opened twice, still one closing
    Run("tap //FreeGemsButton");

    // A single press reaches both the canvas's own listener and the panel on the stack, and both
    // close.
    Back();
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(Shown("//FreeGemsPanel"));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Run("state")["scene"], "MenuScreen") << "a listener took the press";
    // The canvas is already closed, so a further press must not run its callback again.
    Back();
    EXPECT_EQ(closings, 1);
}

TEST_F(BackKeyTest, AMessageShownOnEnteringTheMenuIsOnTheNewStack) {
    Start(Constants::GamePlay, LevelTutorialDone);
    // Raised in the level just before the change of scene, so that the message is still up when
    // the menu is entered.
    SessionOf(game->world()).notices.Get()->ShowPooledMessage("Bowls are clean");
    ChangeScene(SessionOf(game->world()), Constants::MenuScreen);
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "MenuScreen"; }, 5));
    ASSERT_EQ(Run("get //NoticeText")["text"], "Bowls are clean");
    // The list belongs to the menu now, and the message carried over must be in it.
    EXPECT_EQ(Panels(), json({"Notice"}));
    Back();
    EXPECT_FALSE(Shown("//Notice"));
}

TEST_F(BackKeyTest, TheSamePanelAddedTwiceIsOneEntry) {
    Start(Constants::MenuScreen, MenuTutorialDone);
    Run("tap //FreeGemsButton");
    // The tap has already put this panel on the stack; adding it by hand must change nothing.
    Handler().AddPanel(*Find("//FreeGemsPanel"));
    EXPECT_EQ(Panels(), json({"FreeGemsPanel"}));
    // One press empties the list. A second entry for the same panel would still be listed here.
    Back();
    EXPECT_EQ(Panels(), json::array());
}

TEST_F(BackKeyTest, AnItemsCardClosesBackToTheBowlSetWhichTheBackKeyLeavesOpen) {
    Start(Constants::MenuScreen, MenuTutorialDone);
    EXPECT_EQ(Panels(), json::array()) << "the shop's first card is not a panel to close";
    UpgradeManager::Instance->ShowMenu("Kerupuk");  // what the item's button in the shop row does
    Run("frames 1");
    EXPECT_EQ(Panels(), json({"UpgradePanel"}));

    Back();
    EXPECT_FALSE(Shown("//UpgradePanel"));
    EXPECT_TRUE(Shown("//UpgradeBowlSet"));
    // The bowl set is on screen but not on the stack, so the next press passes it by and leaves
    // the menu.
    EXPECT_EQ(Panels(), json::array());
    Back();
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "TitleScreen"; }, 5));
}

TEST_F(BackKeyTest, AnItemSeenBeforeIsTheCardOnTopOnTheWayBackToTheMenuAndOnePressClosesIt) {
    Start(Constants::MenuScreen, MenuTutorialDone);
    UpgradeManager::Instance->ShowMenu("Kerupuk");
    // The card is left open on purpose: the trip to the title and back shows whether it returns
    // both visible and closable.
    ChangeScene(SessionOf(game->world()), Constants::TitleScreen);
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "TitleScreen"; }, 5));
    ChangeScene(SessionOf(game->world()), Constants::MenuScreen);
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "MenuScreen"; }, 5));
    Run("frames 2");
    // These scene changes bypass the start helper, so the offer has to be declined again.
    DeclineTheBonusStageOffer();
    ASSERT_TRUE(Shown("//UpgradeBowlSet"));
    ASSERT_TRUE(Shown("//UpgradePanel"));
    EXPECT_EQ(Panels(), json({"UpgradePanel"}));
    // The tap lands on the card and opens nothing. The same tap after the press below opens the
    // dialog, which proves that the card was what blocked it.
    Run("tap //UpgradeBowlSet/AddButton");
    EXPECT_FALSE(Shown("//DialogBox")) << "the item's card lies over the bowl set";

    Back();
    EXPECT_EQ(Panels(), json::array());
    Run("tap //UpgradeBowlSet/AddButton");
    EXPECT_TRUE(Shown("//DialogBox"));
}

// Two panels of the menu opened one over the other, the back key closing the one on top at each press.
struct StackCase {
    const char* name;
    // Runs on the menu once the game has started, and leaves the panels of `stack` open in that
    // order.
    std::function<void(testkit::GameDriver&)> open;
    std::vector<std::string> stack;  // topmost last
};

// GoogleTest finds this by the argument's namespace and prints the name in a failure instead of
// raw bytes.
void PrintTo(const StackCase& stackCase, std::ostream* out) {
    *out << stackCase.name;
}

class PanelStackTest : public BackKeyTest, public ::testing::WithParamInterface<StackCase> {
  public:
    // Call only after the game is started, since the driver is null until then.
    void OpenPanels() { GetParam().open(*driver); }
};

// Works down a copy of the expected stack. With BonusPanel under DialogBox, the first press must
// close the dialog and leave BonusPanel listed; the second must leave an empty list.
TEST_P(PanelStackTest, EachPressClosesTheTopmostAndLeavesTheOthersOpen) {
    Start(Constants::MenuScreen, MenuTutorialDone);
    OpenPanels();
    std::vector<std::string> open = GetParam().stack;
    ASSERT_EQ(Panels(), json(open));
    while (!open.empty()) {
        // Copied, because removing the last element destroys the string it came from.
        const std::string top = open.back();
        open.pop_back();
        Back();
        EXPECT_FALSE(Shown("//" + top));
        for (const std::string& below : open) {
            EXPECT_TRUE(Shown("//" + below)) << below << " under " << top;
        }
        EXPECT_EQ(Panels(), json(open));
    }
    // A press that also reached the menu would have started the way to the title; this second lets
    // it show.
    Run("seconds 1");
    EXPECT_EQ(Run("state")["scene"], "MenuScreen") << "a press did more than close a panel";
}

INSTANTIATE_TEST_SUITE_P(MenuPanels, PanelStackTest,
                         ::testing::Values(
                             // The question's Yes would ask for a video and leave for bowl cleaning.
                             StackCase{"BowlCleaningQuestionOverTheBonusPanel",
                                       [](testkit::GameDriver& driver) {
                                           driver.Run("tap //BonusButton");
                                           driver.Run("tap //LivesAdButton");
                                       },
                                       {"BonusPanel", "DialogBox"}},
                             // An item's card lives on the persistent scene, More Games on the menu's.
                             StackCase{"MoreGamesOverAnItemsCard",
                                       [](testkit::GameDriver& driver) {
                                           UpgradeManager::Instance->ShowMenu("Kerupuk");
                                           driver.Run("tap //CrossPromoButton");
                                       },
                                       {"UpgradePanel", "CrossPromoPanel"}}),
                         [](const ::testing::TestParamInfo<StackCase>& info) {
                             // GoogleTest builds the test's name from this, so a case name must be
                             // unique and hold no spaces or punctuation.
                             return std::string(info.param.name);
                         });

// The title screen's question, its answer and the reminder, in each language.
struct QuitCase {
    // 0 goes with the Indonesian texts and 1 with the English ones.
    int lang;
    const char* question;
    const char* yes;
    const char* reminder;
};

class QuitQuestionTest : public BackKeyTest, public ::testing::WithParamInterface<QuitCase> {};

// Follows one quit from the question to the end of the program. The question must save but
// schedule nothing, Yes must schedule one reminder and request the quit, and the final
// notification must not add another.
TEST_P(QuitQuestionTest, SavesAsksAndYesSchedulesTheReminderHalfAnHourAheadThenQuits) {
    const QuitCase& quit = GetParam();
    // The saved language and the device's are set alike: the reminder keeps the language of the
    // start, so a mismatch would mix the two in one case.
    Start(
        Constants::TitleScreen, [lang = quit.lang](ProgressManager& progress) { progress.lang = lang; },
        quit.lang == 0 ? "id" : "en");
    // Removes a save written while starting, so that the file found after the press can only come
    // from the question.
    std::filesystem::remove(dataFolder / "savedata.dat");
    // The clock is set by hand so that the reminder's time is exact: 10:00 plus thirty minutes is
    // 10:30.
    Run("clock set 2026-12-23T10:00:00");
    Back();
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "savedata.dat")) << "the question saves first";
    EXPECT_EQ(Run("get //DialogText")["text"], quit.question);
    EXPECT_EQ(Run("get //DialogBox/Panel/Yes/Label")["text"], quit.yes);
    EXPECT_TRUE(notifications->Scheduled().empty());

    Run("tap //DialogBox/Panel/Yes");
    // Fatal, because the first element is read next and an empty list has none.
    ASSERT_EQ(notifications->Scheduled().size(), 1u);
    const platform::ScheduledNotification& reminder = notifications->Scheduled().front();
    EXPECT_EQ(reminder.channelId, "mirot_reminder");
    EXPECT_EQ(reminder.notification.title, "Sarvoli");
    EXPECT_EQ(reminder.notification.text, quit.reminder);
    EXPECT_EQ(reminder.notification.fireTime.ToIsoString(), "2026-12-23T10:30:00");
    Run("frames 1");
    EXPECT_TRUE(game->world().application().QuitRequested());
    // Stands for the program's end, which on its own also schedules a reminder after a requested
    // quit.
    game->world().NotifyQuit();
    EXPECT_EQ(notifications->Scheduled().size(), 1u) << "the end of the program scheduled a second one";
}

// No name generator is given, so the two cases are numbered 0 and 1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, QuitQuestionTest,
                         ::testing::Values(QuitCase{0, "Apakah anda mau keluar?", "Ya",
                                                    "Mangkok sudah bersih, ayo jualan lagi!"},
                                           QuitCase{1, "Do you want to Quit?", "Yes",
                                                    "Bowls are cleaned, Mirot is now open for business!"}));

// The counterpart of Yes: the dialog goes, no quit is requested and nothing is scheduled.
TEST_F(BackKeyTest, NoClosesTheQuestionAndTheGameGoesOn) {
    Start(Constants::TitleScreen);
    Back();
    Run("tap //DialogBox/Panel/No");
    Run("frames 2");
    EXPECT_FALSE(Shown("//DialogBox"));
    EXPECT_FALSE(game->world().application().QuitRequested());
    EXPECT_TRUE(notifications->Scheduled().empty());
}

// No question is asked on this path; the request and the program's end together schedule the
// reminder. 21:45 plus half an hour crosses the hour to 22:15.
TEST_F(BackKeyTest, ClosingTheWindowSchedulesTheReminderLikeYes) {
    Start(Constants::MenuScreen);
    Run("clock set 2026-12-23T21:45:00");
    game->world().application().Quit();
    game->world().NotifyQuit();
    ASSERT_EQ(notifications->Scheduled().size(), 1u);
    EXPECT_EQ(notifications->Scheduled().front().notification.fireTime.ToIsoString(), "2026-12-23T22:15:00");
}

// The end is announced with no quit requested before it, and that alone must not schedule a
// reminder.
TEST_F(BackKeyTest, ARunEndedByItsControllerSchedulesNothing) {
    Start(Constants::TitleScreen);
    game->world().NotifyQuit();
    EXPECT_TRUE(notifications->Scheduled().empty());
}

TEST_F(BackKeyTest, TheReminderKeepsTheLanguageOfTheStart) {
    Start(Constants::MenuScreen, {}, "id");
    // Switches to English after an Indonesian start; the reminder below must still be in
    // Indonesian.
    SessionOf(game->world()).ChangeProgress()->lang = 1;
    game->world().application().Quit();
    game->world().NotifyQuit();
    ASSERT_EQ(notifications->Scheduled().size(), 1u);
    EXPECT_EQ(notifications->Scheduled().front().notification.text, "Mangkok sudah bersih, ayo jualan lagi!");
}

// Dereferences without a check, so call it only while a level is loaded.
GameStates& LevelOf(engine::Harness& game) {
    return *game.world().FindObjectOfType<GameStates>();
}

// Tries the key in the three phases in turn: ignored in the count-down, a toggle while serving,
// ignored again on the result.
TEST_F(BackKeyTest, InALevelTheBackKeyPausesOnlyWhileServing) {
    Start(Constants::GamePlay, LevelTutorialDone);
    ASSERT_EQ(LevelOf(*game).gameState, GameState::START);
    Back();
    EXPECT_FALSE(LevelOf(*game).isPaused) << "the count-down";
    ASSERT_TRUE(game->RunUntil([this] { return LevelOf(*game).gameState == GameState::GAMEPLAY; }, 5));
    Back();
    EXPECT_TRUE(LevelOf(*game).isPaused);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(Shown("//PauseScreen"));
    Back();
    EXPECT_FALSE(LevelOf(*game).isPaused);
    EXPECT_EQ(TimeScale(), 1);

    // Brings the end of the level within half a second of play.
    LevelOf(*game).timer = 0.5;
    ASSERT_TRUE(game->RunUntil([this] { return LevelOf(*game).gameState == GameState::END; }, 5));
    Back();
    EXPECT_FALSE(LevelOf(*game).isPaused) << "the result screen";
}

// The level tutorial is not marked done here, and so, unlike in the next test, the lost focus must
// leave the clock running.
TEST_F(BackKeyTest, LosingFocusBeforeTheLevelTutorialDoesNotPause) {
    Start(Constants::GamePlay);
    Run("focus lost");
    Run("frames 2");
    EXPECT_FALSE(LevelOf(*game).isPaused);
    EXPECT_EQ(TimeScale(), 1);
}

// Losing focus must set the pause and never toggle it. That is tried on a level paused by an
// earlier loss of focus and on one paused by the player.
TEST_F(BackKeyTest, LosingFocusPausesTheLevelAndLeavesAPausedLevelPaused) {
    Start(Constants::GamePlay, LevelTutorialDone);
    Run("focus lost");
    Run("frames 2");
    EXPECT_TRUE(LevelOf(*game).isPaused);
    Run("focus gained");
    Run("focus lost");
    Run("frames 2");
    EXPECT_TRUE(LevelOf(*game).isPaused);
    EXPECT_EQ(TimeScale(), 0);

    Run("focus gained");
    Run("tap //ResumeButton");
    // The back key pauses only while serving, so the test waits for that state before pressing.
    ASSERT_TRUE(game->RunUntil([this] { return LevelOf(*game).gameState == GameState::GAMEPLAY; }, 5));
    Back();
    ASSERT_TRUE(LevelOf(*game).isPaused) << "the player's own pause";
    Run("focus lost");
    Run("frames 2");
    EXPECT_TRUE(LevelOf(*game).isPaused);
    EXPECT_EQ(TimeScale(), 0);
}

// Shown screen and stopped clock must change together, whichever way the pause starts or ends: by
// the key, by lost focus or by the resume button.
TEST_F(BackKeyTest, InBowlCleaningTheBackKeyTogglesThePauseScreenAndTheClock) {
    Start(Constants::BowlCleaning);
    Back();
    EXPECT_TRUE(Shown("//PauseScreen"));
    EXPECT_EQ(TimeScale(), 0);
    Back();
    EXPECT_FALSE(Shown("//PauseScreen"));
    EXPECT_EQ(TimeScale(), 1);
    Run("focus lost");
    Run("frames 1");
    // Regaining focus does not resume; only the button below does.
    Run("focus gained");
    Run("frames 1");
    EXPECT_TRUE(Shown("//PauseScreen")) << "coming back leaves bowl cleaning paused";
    Run("tap //ResumeButton");
    Run("frames 1");
    EXPECT_FALSE(Shown("//PauseScreen"));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(BackKeyTest, AMiniGamesPauseButtonPausesLikeTheBackKey) {
    Start(Constants::BonusStage);
    Run("frames 1");
    Run("tap //PauseButton");
    EXPECT_TRUE(Shown("//PauseScreen"));
    EXPECT_EQ(TimeScale(), 0);
    // Paused by the button and resumed by the key, which shows that both work on the same pause.
    Back();
    EXPECT_FALSE(Shown("//PauseScreen"));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(BackKeyTest, TheBonusStagePausesOnTheBackKeyUnlessAPanelTakesIt) {
    Start(Constants::BonusStage);
    Back();
    EXPECT_TRUE(Handler().IsPaused());
    EXPECT_EQ(TimeScale(), 0);
    Back();
    EXPECT_EQ(TimeScale(), 1);
    // Losing focus pauses this scene as well, starting from a running clock.
    Run("focus lost");
    Run("frames 1");
    EXPECT_TRUE(Handler().IsPaused());
}

TEST_F(BackKeyTest, ThePauseEndsOnTheWayBackToTheMenu) {
    Start(Constants::BowlCleaning);
    Back();
    ASSERT_EQ(TimeScale(), 0);
    // Asked for while the time scale is 0, so the change has to complete although game time stands
    // still, and then restore the clock.
    ChangeScene(SessionOf(game->world()), Constants::MenuScreen);
    ASSERT_TRUE(game->RunUntil([this] { return State()["scene"] == "MenuScreen"; }, 5));
    EXPECT_FALSE(Shown("//PauseScreen"));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(BackKeyTest, AMessageIsClosedByTheBackKeyOnceTheMenuTutorialIsDone) {
    Start(Constants::TitleScreen, MenuTutorialDone);
    Back();
    ASSERT_TRUE(Shown("//DialogBox"));
    EXPECT_EQ(Panels(), json({"DialogBox"}));
    // The second press closes the question without answering it: no quit is requested.
    Back();
    EXPECT_FALSE(Shown("//DialogBox"));
    EXPECT_FALSE(game->world().application().QuitRequested());
}

}  // namespace
}  // namespace sarvoli
