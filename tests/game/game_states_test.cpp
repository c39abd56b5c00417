/*
 * Drives the level controller through a whole level: the count-down, the serving time with its
 * combo and pauses, the end, and the result screen. Build() sets the level up, RunToServing() and
 * RunToEnd() carry it forward, and the tests then read the controller's fields, the progress store
 * and the list of reports. Store values meant as starting conditions, such as a chosen level or an
 * old star record, are written before Build(). Timing checks step the harness by frames or seconds
 * and leave room for about a frame of error. Three tables of cases cover the timer, the payment
 * and the gem.
 */
#include "game/level/game_states.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/notice_manager.h"
#include "tests/game/level_fixture.h"

namespace sarvoli {
namespace {

using testkit::LevelFixture;

class GameStatesTest : public LevelFixture {
  protected:
    // Every distinct timer text from now until the level ends, in order.
    std::vector<std::string> TimerTextsUntilEnd() {
        // Runs one frame at a time and keeps a text when it differs from the last one kept, so a
        // value shown for thirty frames is listed once. The text after the first frame is kept in
        // any case, because the list is still empty then.
        std::vector<std::string> texts;
        // The frame limit stops the loop if the level never ends. At 30 frames a second it allows
        // 200 s, well beyond the 129 steps of the longest timer case, so callers must still check
        // that END was reached.
        for (int frame = 0; frame < 30 * 200 && states->gameState != GameState::END; ++frame) {
            harness().Frames(1);
            if (texts.empty() || texts.back() != TimerText()) {
                texts.push_back(TimerText());
            }
        }
        return texts;
    }
};

// One level length with the texts and the remainder it must produce. For 2.16 minutes the level
// has 129.6 s: the display starts at 2:09, 129 whole seconds are taken, and 0.6 s is left, too
// little for another step.
struct TimerCase {
    double minutes;
    // Shown during the count-down and still shown on the frame where serving begins. Fractions of
    // a second are dropped, so 129.6 s reads 2:09 and not 2:10.
    std::string countDownText;
    // Shown one frame into serving, since the first second is taken at once and not after a
    // second's wait.
    std::string firstServingText;
    int steps;         // whole seconds taken before the level ends
    double timerLeft;  // seconds left when it ends
};

class GameStatesTimerTest : public GameStatesTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(GameStatesTimerTest, CountsDownWholeSecondsAndEndsWithLessThanOneLeft) {
    const TimerCase& c = GetParam();
    Build(c.minutes);
    EXPECT_EQ(TimerText(), c.countDownText);
    RunToServing();
    EXPECT_EQ(TimerText(), c.countDownText);  // the first second goes on the next frame
    harness().Frames(1);
    EXPECT_EQ(TimerText(), c.firstServingText);

    // The frame above has already taken the first step, so the list begins with that text and its
    // size equals the number of steps. For 2 minutes it runs from 1:59 to 0:00, which is 120
    // texts.
    const std::vector<std::string> texts = TimerTextsUntilEnd();
    ASSERT_EQ(states->gameState, GameState::END);
    EXPECT_EQ(TimerText(), "0:00");
    // The remainder is kept and not rounded to zero: 129.6 less 129 steps leaves 0.6. The small
    // tolerance absorbs the rounding of repeated subtraction.
    EXPECT_NEAR(states->timer, c.timerLeft, 1e-6);
    // One text per second, none skipped: from the first serving text down to 0:00.
    ASSERT_EQ(static_cast<int>(texts.size()), c.steps);
    EXPECT_EQ(texts.front(), c.firstServingText);
    EXPECT_EQ(texts.back(), "0:00");
}

INSTANTIATE_TEST_SUITE_P(Lengths, GameStatesTimerTest,
                         ::testing::Values(TimerCase{2, "2:00", "1:59", 120, 0},
                                           TimerCase{2.16, "2:09", "2:08", 129, 0.6}));

TEST_F(GameStatesTest, TheLastSecondsTakeAWholeSecondEach) {
    Build(2);
    RunToServing();
    harness().Frames(1);
    // Measured after the first step, which comes without a wait. Of the 120 steps of a two-minute
    // level, 119 remain to be timed.
    const double firstStep = world().time().time;
    TimerTextsUntilEnd();
    // 119 further steps, each taken on the first frame past the previous one plus a second.
    const double elapsed = world().time().time - firstStep;
    EXPECT_GE(elapsed, 119.0);
    // A step can come up to one frame late, at 31/30 s instead of 1 s. Over 119 steps that adds up
    // to at most about 122.97 s, and the lower bound above makes sure no step comes early.
    EXPECT_LE(elapsed, 119.0 * 31 / 30 + 1e-6);
}

TEST_F(GameStatesTest, ALevelShorterThanASecondStillEnds) {
    // Zero minutes and 0.005 minutes (0.3 s) both lie below one whole second, so there is no step
    // to take and the display must stay at 0:00 instead of going negative.
    for (const double minutes : {0.0, 0.005}) {
        Start();
        // Both flags have to be set before Build(), because an unfinished tutorial holds the
        // count-down and serving would not begin.
        store().gameTutsDone = store().comboExplain = true;
        Build(minutes);
        RunToServing();
        harness().Frames(2);
        EXPECT_EQ(states->gameState, GameState::END) << minutes;
        EXPECT_EQ(TimerText(), "0:00");
    }
}

TEST_F(GameStatesTest, CountDownShowsTheReadySignAndSwitchesCustomersOnAfterThreeSeconds) {
    Build();
    EXPECT_EQ(states->gameState, GameState::START);
    EXPECT_TRUE(Shown(states->readySign));
    EXPECT_FALSE(Shown(states->tutPanel));
    EXPECT_FALSE(customers->Enabled());
    const double started = world().time().time;
    RunToServing();
    // The tolerance is one and a half frames at 30 a second, or 0.05 s, because serving can begin
    // only on a frame and not exactly at 3 s.
    EXPECT_NEAR(world().time().time - started, 3.0, 1.5 / 30);
    EXPECT_TRUE(customers->Enabled());
}

TEST_F(GameStatesTest, TheLevelTutorialHoldsTheCountDownUntilBothFlagsAreSet) {
    store().gameTutsDone = false;
    store().comboExplain = false;
    Build();
    EXPECT_TRUE(Shown(states->tutPanel));
    EXPECT_FALSE(Shown(states->readySign));
    // Ten seconds is more than three times the normal count-down, so still being in START shows
    // that the wait has not begun, not merely that it is unfinished.
    harness().Seconds(10);
    EXPECT_EQ(states->gameState, GameState::START);

    // One flag alone is not enough: the count-down needs both, and the ready sign stays hidden
    // until then.
    store().gameTutsDone = true;
    harness().Seconds(5);
    EXPECT_EQ(states->gameState, GameState::START);
    EXPECT_FALSE(Shown(states->readySign));

    store().comboExplain = true;
    harness().Frames(1);
    EXPECT_TRUE(Shown(states->readySign));
    // The three seconds start when the second flag is set. At 2.9 s the level must still be in
    // START, so none of the 15 s spent in the tutorial counts towards the wait.
    harness().Seconds(2.9);
    EXPECT_EQ(states->gameState, GameState::START);
    RunToServing();
    EXPECT_TRUE(customers->Enabled());
}

TEST_F(GameStatesTest, AChosenLevelReplacesTheScenesLengthThresholdsAndNumber) {
    // A level counts as chosen here once its difficulty record is filled in, including one
    // customer kind. The values passed to Build() differ from the record's on purpose, so the
    // checks can tell which source won.
    store().levelDiff.customerType.push_back(engine::Template{});
    store().levelDiff.minutes = 3;
    store().levelDiff.turnover = {10, 20, 30};
    store().levelDiff.currentLevel = 7;
    Build(2, {150, 200, 250});
    EXPECT_EQ(states->minutes, 3);
    EXPECT_EQ(states->turnover, (std::array<float, 3>{10, 20, 30}));
    EXPECT_EQ(states->currentLevel, 7);
    EXPECT_EQ(TimerText(), "3:00");
}

TEST_F(GameStatesTest, WithoutAChosenLevelTheScenesValuesAndLevelOneAreUsed) {
    // Nothing is written to the difficulty record, so the values given to Build() must come
    // through unchanged. 2.5 minutes is 150 s and reads 2:30.
    Build(2.5, {1, 2, 3});
    EXPECT_EQ(states->currentLevel, 1);
    EXPECT_EQ(states->turnover, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(TimerText(), "2:30");
    EXPECT_EQ(states->moneyCounter->GetText(), "0 K");
}

TEST_F(GameStatesTest, PauseFreezesTheTimerTheComboAndTheCountDown) {
    Build();
    harness().Seconds(1);
    // PauseLevel() is a toggle: the same call pauses and, further down, resumes. One second of the
    // three has gone by here, and the ten that follow would finish the count-down if the wait ran
    // on while paused.
    states->PauseLevel();
    harness().Seconds(10);
    EXPECT_EQ(states->gameState, GameState::START);  // the count-down's wait stands still
    EXPECT_EQ(world().time().timeScale, 0);
    states->PauseLevel();
    RunToServing();

    // Five collections start the combo, so its bar is draining and there is something for the
    // pause to freeze.
    for (int k = 0; k < 5; ++k) {
        Collect(7);
    }
    harness().Seconds(2);
    states->PauseLevel();
    EXPECT_TRUE(Shown(states->pauseCanvas));
    harness().Frames(1);  // the time scale follows on the next frame
    // These values are taken after the frame that sets the time scale to zero. Taken before it,
    // they could still change once and the exact comparisons below would fail.
    const std::string timerText = TimerText();
    const double timer = states->timer;
    const float comboLeft = states->comboBar->FillAmount();
    harness().Seconds(20);
    EXPECT_EQ(TimerText(), timerText);
    EXPECT_EQ(states->timer, timer);
    EXPECT_EQ(states->comboBar->FillAmount(), comboLeft);
    EXPECT_TRUE(states->comboActive);

    states->PauseLevel();
    EXPECT_FALSE(Shown(states->pauseCanvas));
    // Longer than one timer step, so the text must have changed at least once after resuming,
    // whatever part of a second had passed before the pause.
    harness().Seconds(1.5);
    EXPECT_NE(TimerText(), timerText);
    EXPECT_LT(states->comboBar->FillAmount(), comboLeft);
    EXPECT_EQ(world().time().timeScale, 1);
}

TEST_F(GameStatesTest, PausingShowsTheNoticeManagerAndItsPauseScreenWiresResume) {
    engine::GameObject* notices = world().CreateObject("NoticeManager");
    // The pause screen is a child of the notice manager's object, so showing the screen alone
    // would not do: its parent has to be active as well. That is why the checks below look at both
    // objects.
    engine::GameObject* pauseScreen = world().CreateObject("PauseScreen", notices);
    engine::GameObject* resume = engine::ui_builder::Element(
        *engine::ui_builder::MakeCanvas(*world().ActiveScene(), "Notices"), "Resume", {0, 0}, {10, 10});
    NoticeManager::Wiring wiring;
    wiring.pauseScreen = pauseScreen;
    wiring.resumeButton = engine::ui_builder::AddButton(*resume, "", engine::Color::White);
    notices->AddComponent<NoticeManager>(wiring);
    pauseScreen->SetActive(false);
    Build();
    states->pauseCanvas = pauseScreen;
    RunToServing();

    states->PauseLevel();
    EXPECT_TRUE(states->isPaused);
    EXPECT_TRUE(pauseScreen->ActiveSelf());
    EXPECT_TRUE(notices->ActiveSelf());

    // Resuming goes through the button and not through PauseLevel(), so this also checks that the
    // notice manager has connected the button to the controller.
    wiring.resumeButton->Press();
    EXPECT_FALSE(states->isPaused);
    EXPECT_FALSE(pauseScreen->ActiveSelf());
    EXPECT_FALSE(notices->ActiveSelf());
}

TEST_F(GameStatesTest, AMissingPauseScreenOnlyTogglesTheFlag) {
    Build();
    // With the reference emptied there is no canvas to show, yet the pause itself must work: the
    // flag is set and the time scale still drops to zero a frame later.
    states->pauseCanvas.Reset();
    states->PauseLevel();
    harness().Frames(1);
    EXPECT_TRUE(states->isPaused);
    EXPECT_EQ(world().time().timeScale, 0);
}

// A multiplier, a price and the whole amount that reaches the total. The fraction is cut towards
// zero: 7 at 1.5 is 10.5 and pays 10, while -3 at 1.5 is -4.5 and gives -4, where rounding down
// would give -5.
struct PayCase {
    float ratio;
    int price;
    int paid;
};

class GameStatesPayTest : public LevelFixture, public ::testing::WithParamInterface<PayCase> {};

TEST_P(GameStatesPayTest, TheMultiplierIsAppliedInSinglePrecisionAndTruncated) {
    Build();
    // The multiplier is set directly, so the payment is checked without having to build up a combo
    // first.
    states->moneyRatio = GetParam().ratio;
    states->AddMoney(GetParam().price);
    EXPECT_EQ(states->money, GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Prices, GameStatesPayTest,
                         ::testing::Values(PayCase{1, 7, 7}, PayCase{1.5f, 7, 10}, PayCase{1.5f, 3, 4},
                                           PayCase{1.5f, 1, 1}, PayCase{1.5f, -3, -4},
                                           PayCase{1.1f, 10, 11}));

TEST_F(GameStatesTest, TheFifthCollectionStartsTheComboAndIsPaidAtOneAndAHalf) {
    Build();
    RunToServing();
    for (int k = 0; k < 4; ++k) {
        Collect(7);
    }
    // The first four are paid at the plain rate, 4 times 7, and the fill shows 4 of the 5 needed,
    // which is 0.8. The fifth collection is counted before it is paid, so it already earns the
    // higher rate.
    EXPECT_EQ(states->money, 28);
    EXPECT_FLOAT_EQ(states->comboFill->FillAmount(), 0.8f);
    EXPECT_FALSE(states->comboActive);
    Collect(7);
    EXPECT_EQ(states->money, 38);  // 7 K at 1.5 adds 10 K
    EXPECT_EQ(states->moneyCounter->GetText(), "38 K");
    EXPECT_TRUE(states->comboActive);
    EXPECT_EQ(states->moneyRatio, 1.5f);
    EXPECT_FLOAT_EQ(states->comboFill->FillAmount(), 1);
    EXPECT_GT(states->comboBar->FillAmount(), 0.99f);
}

TEST_F(GameStatesTest, TheComboBarEmptiesOverItsTimeAndThenTheCountStartsAgain) {
    Build();
    RunToServing();
    for (int k = 0; k < 5; ++k) {
        Collect(7);
    }
    // Half of the bar's 7.5 s. The later waits bracket its end: 3.75 + 3.7 = 7.45 s is still
    // inside the combo and another 0.2 s is past it. Had the sixth collection restarted the bar,
    // the combo would still be running then.
    harness().Seconds(3.75);
    EXPECT_NEAR(states->comboBar->FillAmount(), 0.5f, 0.02f);
    // Collections during the combo raise the count but neither extend nor restart it.
    Collect(7);
    EXPECT_EQ(states->comboCount, 6);
    harness().Seconds(3.7);
    EXPECT_TRUE(states->comboActive);
    harness().Seconds(0.2);
    EXPECT_FALSE(states->comboActive);
    EXPECT_EQ(states->moneyRatio, 1);
    EXPECT_EQ(states->comboCount, 0);
    EXPECT_FLOAT_EQ(states->comboFill->FillAmount(), 1);  // 6 of 5, kept until the next step
    Collect(7);
    EXPECT_EQ(states->comboCount, 1);
    EXPECT_FLOAT_EQ(states->comboFill->FillAmount(), 0.2f);
}

TEST_F(GameStatesTest, AThrowAwayResetsTheCountButARunningComboGoesOnToItsEnd) {
    Build();
    RunToServing();
    for (int k = 0; k < 3; ++k) {
        Collect(5);
    }
    states->SubtractMoney(4);
    // ComboAdd(true) reports a throw-away and sets the count back to zero, while ComboAdd(false)
    // counts a collection. The money is taken off by a separate call.
    states->ComboAdd(true);
    EXPECT_EQ(states->comboCount, 0);
    EXPECT_EQ(states->comboFill->FillAmount(), 0);
    for (int k = 0; k < 5; ++k) {
        Collect(5);
    }
    ASSERT_TRUE(states->comboActive);
    states->SubtractMoney(4);
    states->ComboAdd(true);
    // Count and combo are separate: the count drops to zero while the multiplier stays at 1.5
    // until the bar has run out. The 8 s below exceed its 7.5 s.
    EXPECT_EQ(states->comboCount, 0);
    EXPECT_TRUE(states->comboActive);
    EXPECT_EQ(states->moneyRatio, 1.5f);
    harness().Seconds(8);
    EXPECT_FALSE(states->comboActive);
}

TEST_F(GameStatesTest, ThrowingAwayBeforeEarningMakesTheTotalNegative) {
    Build();
    const int wallet = store().money;
    const int revenue = store().allTimeRevenue;
    // There is no floor at zero. The negative total is shown as it is and is also booked at the
    // end, so the wallet and the all-time revenue both go down by 5.
    states->SubtractMoney(5);
    EXPECT_EQ(states->money, -5);
    EXPECT_EQ(states->moneyCounter->GetText(), "-5 K");
    RunToEnd();
    EXPECT_EQ(store().money, wallet - 5);
    EXPECT_EQ(store().allTimeRevenue, revenue - 5);
    EXPECT_EQ(states->starCollected, 0);
}

TEST_F(GameStatesTest, GainsFlashTheMoneyGreenAndLossesRedThenBackToBlack) {
    Build();
    states->AddMoney(3);
    harness().Seconds(1);
    // One colour channel is enough to tell the states apart: black has zero in both green and red.
    // The flash is still on after 1 s and gone after 2.1 s.
    EXPECT_EQ(states->moneyCounter->color.g, states->green.g);
    harness().Seconds(1.1);
    EXPECT_EQ(states->moneyCounter->color.g, 0);
    states->SubtractMoney(1);
    harness().Seconds(1);
    EXPECT_EQ(states->moneyCounter->color.r, 1);
    harness().Seconds(1.1);
    EXPECT_EQ(states->moneyCounter->color.r, 0);
}

TEST_F(GameStatesTest, TheEndPaysTheWalletClearsCustomersAndUnlocksTheNextLevelWithoutStars) {
    Build();
    const int wallet = store().money;
    const int revenue = store().allTimeRevenue;
    states->AddMoney(40);
    RunToEnd();
    harness().Frames(2);
    EXPECT_EQ(store().money, wallet + 40);
    EXPECT_EQ(store().allTimeRevenue, revenue + 40);
    // Finishing level 1 unlocks level 2 although 40 K earned no star, so progress does not depend
    // on the thresholds.
    EXPECT_EQ(store().levelFinished, 2);
    EXPECT_EQ(states->starCollected, 0);
    EXPECT_TRUE(Shown(states->resultCanvas));
    EXPECT_TRUE(customers->_gameOver);
    EXPECT_FALSE(customers->Enabled());
}

TEST_F(GameStatesTest, AnUnlockedLaterLevelIsNotLocked) {
    // Ending level 1 would unlock level 2, but the store already stands at 5, and the higher value
    // must be kept.
    store().levelFinished = 5;
    Build();
    RunToEnd();
    EXPECT_EQ(store().levelFinished, 5);
}

// The star rule itself is a table of its own (level_rules_test); here the level hands it the total and
// its thresholds and records the answer under the level's name.
TEST_F(GameStatesTest, TheLevelRecordsTheStarsOfItsTotal) {
    // A total equal to a threshold reaches it: 200 meets the second one and gives two stars, while
    // 250 is out of reach.
    Build(2, {100.5f, 200, 250});
    states->money = 200;
    RunToEnd();
    EXPECT_EQ(states->starCollected, 2);
    EXPECT_EQ(store().starsAchieved.at("Level01"), 2);
}

// An earlier star record, a new total, and what must be stored afterwards. The better result is
// kept: with 3 recorded, a total of 160 earns one star and the record stays at 3. The gem needs
// three stars now and fewer than three before, so a level pays it once.
struct GemCase {
    int recorded;  // -1: no record yet
    int money;
    int best;
    bool gem;
};

class GameStatesGemTest : public LevelFixture, public ::testing::WithParamInterface<GemCase> {};

TEST_P(GameStatesGemTest, TheGemComesWithTheFirstThreeStarResultOfALevel) {
    const GemCase& c = GetParam();
    // No entry is written for -1, which keeps a level without a record distinct from one with a
    // recorded zero.
    if (c.recorded >= 0) {
        store().starsAchieved["Level01"] = c.recorded;
    }
    const int gems = store().token;
    Build();
    states->money = c.money;
    RunToEnd();
    EXPECT_EQ(store().starsAchieved.at("Level01"), c.best);
    EXPECT_EQ(store().token, gems + (c.gem ? 1 : 0));
    EXPECT_EQ(states->tokenReward, c.gem);
}

INSTANTIATE_TEST_SUITE_P(Records, GameStatesGemTest,
                         ::testing::Values(GemCase{-1, 300, 3, true}, GemCase{3, 300, 3, false},
                                           GemCase{2, 300, 3, true}, GemCase{3, 160, 3, false},
                                           GemCase{-1, 160, 1, false}, GemCase{1, 210, 2, false}));

TEST_F(GameStatesTest, TheCountWaitsForTheResultScreenThenLightsTheStarsAndTheGemInTurn) {
    Build();
    states->money = 300;
    RunToEnd();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].money, 300);
    EXPECT_EQ(reports[0].stars, 3);
    harness().Seconds(2);
    // The countResult field starts at 1 and falls towards 0 as the count proceeds, so exactly 1
    // means that the count has not moved.
    EXPECT_EQ(states->countResult, 1);  // nothing counts before the screen is ready
    EXPECT_EQ(StarsShown(), (std::array<bool, 3>{false, false, false}));

    engine::GameObject* screen = states->resultCanvas.Get();
    // Starts the count by hand at a known moment, so the times below are measured from here and
    // not from the end of an entrance animation.
    screen->AddComponent<StartCount>(states)->StartCounting();
    std::array<double, 3> litAt{-1, -1, -1};
    double tokenAt = -1;
    float lastShown = -1;
    const double begun = world().time().time;
    // The ten-second limit, twice the length of the count, keeps the test from hanging if the
    // count never finishes.
    while (states->countResult > 0 && world().time().time - begun < 10) {
        harness().Frames(1);
        EXPECT_GE(states->moneyResult, lastShown);
        lastShown = states->moneyResult;
        const double since = world().time().time - begun;
        for (std::size_t k = 0; k < 3; ++k) {
            // Only the first frame on which a star is seen is recorded; -1 marks a star that is
            // not lit yet.
            if (litAt[k] < 0 && StarsShown()[k]) {
                litAt[k] = since;
            }
        }
        if (tokenAt < 0 && Shown(states->tokenNotice)) {
            tokenAt = since;
        }
        // The check also covers the frame on which the count reaches its end, so the buttons may
        // come on only after it. One more frame is therefore run before they are expected to work.
        EXPECT_FALSE(states->resultNav[0]->Interactable());
    }
    // The count lasts 5 s: 150, 200 and 250 of 300 are reached at 2.5, 3.33 and 4.17 s.
    EXPECT_NEAR(litAt[0], 2.5, 0.1);
    EXPECT_NEAR(litAt[1], 3.33, 0.1);
    EXPECT_NEAR(litAt[2], 4.17, 0.1);
    // Compared exactly, because the gem notice must appear on the same frame as the third star.
    EXPECT_EQ(tokenAt, litAt[2]);
    harness().Frames(1);
    EXPECT_EQ(ResultText(), "300 K");
    EXPECT_FALSE(states->skipButton->Interactable());
    EXPECT_TRUE(states->resultNav[0]->Interactable());
    EXPECT_TRUE(states->resultNav[1]->Interactable());
    // The report goes out when the level ends, so finishing the count must not send a second one.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(GameStatesTest, SkipBeforeTheCountShowsEverythingAtOnceAndReportsNothingMore) {
    Build();
    states->money = 260;
    RunToEnd();
    // Read after the end, when the gem has already been paid. Skipping only reveals the notice,
    // and the store must not gain another gem.
    const int gems = store().token;
    states->SkipCalcResult();
    EXPECT_EQ(StarsShown(), (std::array<bool, 3>{true, true, true}));
    EXPECT_TRUE(Shown(states->tokenNotice));
    EXPECT_EQ(ResultText(), "260 K");
    EXPECT_FALSE(states->skipButton->Interactable());
    EXPECT_TRUE(states->resultNav[0]->Interactable());
    EXPECT_TRUE(states->resultNav[1]->Interactable());
    EXPECT_FALSE(states->startCount);

    // The screen finishing its entrance afterwards starts no count.
    states->startCount = true;
    harness().Seconds(6);
    EXPECT_EQ(states->countResult, 1);
    EXPECT_EQ(store().token, gems);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(GameStatesTest, SkipInTheMiddleOfTheCountJumpsToTheTotal) {
    Build();
    states->money = 170;
    RunToEnd();
    states->startCount = true;
    // A fifth of the count has passed, about 34 of 170 K, which is still below the first star's
    // threshold.
    harness().Seconds(1);
    EXPECT_EQ(StarsShown(), (std::array<bool, 3>{false, false, false}));
    states->SkipCalcResult();
    EXPECT_EQ(StarsShown(), (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(Shown(states->tokenNotice));
    // The skip leaves countResult where it was instead of driving it to zero, so an unchanged
    // value a second later shows that the count has stopped.
    const float stopped = states->countResult;
    harness().Seconds(1);
    EXPECT_EQ(states->countResult, stopped);
    EXPECT_EQ(ResultText(), "170 K");
}

TEST_F(GameStatesTest, ANothingTotalReadsAsZeroOnTheResultScreenAsOnTheRunningDisplay) {
    Build();
    EXPECT_EQ(states->moneyCounter->GetText(), "0 K");
    RunToEnd();
    states->SkipCalcResult();
    EXPECT_EQ(ResultText(), "0 K");
}

TEST_F(GameStatesTest, TheReportCarriesTheLevelTheCountsAndTheStars) {
    store().levelDiff.customerType.push_back(engine::Template{});
    store().levelDiff.minutes = 2;
    store().levelDiff.turnover = {10, 20, 30};
    store().levelDiff.currentLevel = 4;
    Build();
    states->money = 25;
    states->CustomerServedAdd(6);
    states->CustomerLostAdd(2);
    // Added to the field directly on top of the two from CustomerLostAdd(), so the report must
    // give the sum, 3. The 25 K lie between the thresholds 20 and 30 and make two stars.
    states->customerLose += 1;
    RunToEnd();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].level, 4);
    EXPECT_EQ(reports[0].money, 25);
    EXPECT_EQ(reports[0].stars, 2);
    EXPECT_EQ(reports[0].served, 6);
    EXPECT_EQ(reports[0].lost, 3);
    EXPECT_EQ(store().levelFinished, 5);
}

TEST_F(GameStatesTest, EndingDuringAComboLeavesTheMultiplierWhereItStood) {
    Build();
    RunToServing();
    for (int k = 0; k < 5; ++k) {
        Collect(2);
    }
    // Less than a second is left, so the level ends at once while the combo bar still has most of
    // its time.
    states->timer = 0.5;
    ASSERT_TRUE(harness().RunUntil([this] { return states->gameState == GameState::END; }, 5));
    // Longer than the bar's 7.5 s. The combo would have run out by now if it went on after the
    // end, so its state stands still once the level is over.
    harness().Seconds(10);
    EXPECT_TRUE(states->comboActive);
    EXPECT_EQ(states->moneyRatio, 1.5f);
}

}  // namespace
}  // namespace sarvoli
