/*
 * Runs timed purchases through the upgrade scheduler on a clock the tests move by hand, and checks
 * the reported events, the item records, the remaining-time texts, the save file and the
 * completion sound. A typical test pends a key such as Emping_buy with a due time in minutes, then
 * calls StartUpgrade, which polls once before it returns; each later frame polls again while the
 * scheduler runs. A poll reports a key's progress first and its completion after that, and events
 * holds both in the order they arrived. Tests that count events therefore depend on how many polls
 * have run, and some clear the list between steps.
 */
#include "game/shop/upgrade_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log_capture.h"
#include "tests/game/shop_fixture.h"

namespace sarvoli {
namespace {

using engine::TimeSpan;

class UpgradeManagerTest : public testkit::SchedulerFixture {
  protected:
    // Hands out the store's own record, so a test can set a value as well as read it. The lookup
    // result is dereferenced unchecked, so the name must be one the store knows.
    Toppings& Item(std::string_view name) { return *store->GetTopping(name); }
    // A key counts as pending while either timer map holds it, so expecting false demands that
    // completion removed it from both.
    bool Pending(const std::string& key) const {
        return store->nextBuyTimer.contains(key) || store->lastBuyTimer.contains(key);
    }
};

TEST_F(UpgradeManagerTest, APurchaseWhileIdleHearsItsFirstProgressInsideThePurchaseCall) {
    Pend("Emping_buy", 2);
    scheduler->StartUpgrade();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "progress");
    EXPECT_EQ(events[0].item, "Emping");
    EXPECT_EQ(events[0].mode, UpgradeMode::BUY);
    EXPECT_EQ(events[0].time, TimeSpan::FromMinutes(2));
    ASSERT_NE(scheduler->GetUpgradeText("Emping_buy"), nullptr);
    EXPECT_EQ(*scheduler->GetUpgradeText("Emping_buy"), "02m : 00s");
    EXPECT_TRUE(scheduler->Running());
}

TEST_F(UpgradeManagerTest, ADueTimeInThePastCompletesOnTheFirstPollAfterItsProgress) {
    Pend("Emping_buy", -5);
    scheduler->StartUpgrade();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, "progress");
    // The time left is passed on as it is, five minutes below zero, so a progress listener has to
    // cope with negative spans.
    EXPECT_EQ(events[0].time, TimeSpan::FromMinutes(-5));
    EXPECT_EQ(events[1].kind, "complete");
    EXPECT_EQ(events[1].item, "Emping");
    EXPECT_EQ(events[1].mode, UpgradeMode::BUY);
    EXPECT_TRUE(Item("Emping").owned);
    EXPECT_FALSE(Pending("Emping_buy"));
    EXPECT_EQ(scheduler->GetUpgradeText("Emping_buy"), nullptr);
}

// Keys are timed one by one, not per item. StartUpgrade polls once and two frames poll twice more,
// so two keys give 3 x 2 = 6 progress events.
TEST_F(UpgradeManagerTest, TwoUpgradesOfOneItemReportEveryFrameAndCompleteApart) {
    ShowScene("MenuScreen");
    Pend("Kerupuk_amount", 1);
    Pend("Kerupuk_refill", 3);
    scheduler->StartUpgrade();
    harness->Frames(2);
    EXPECT_EQ(events.size(), 6u) << "both keys report on each of three polls";

    harness->clock().Advance(TimeSpan::FromMinutes(1));
    events.clear();
    harness->Frames(1);
    // The poll gives progress and completion for the amount key, then progress for the refill key,
    // so the finished one sits at index 1 and the running one at index 2.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, "complete");
    EXPECT_EQ(events[1].mode, UpgradeMode::AMOUNT);
    EXPECT_EQ(events[2].mode, UpgradeMode::REFILL);
    EXPECT_EQ(Item("Kerupuk").amount, 8);
    EXPECT_EQ(store->currentAmountLevel["Kerupuk"], 1);
    EXPECT_FALSE(CompletionSoundPlaying()) << "the refill, examined last, is still running";

    // The refill is now the one key left, so it is also the last examined, and its completion can
    // sound.
    harness->clock().Advance(TimeSpan::FromMinutes(2));
    harness->Frames(1);
    EXPECT_EQ(Item("Kerupuk").refillTime, 11);
    EXPECT_EQ(store->currentRefillTimeLevel["Kerupuk"], 1);
    EXPECT_TRUE(CompletionSoundPlaying());
}

TEST_F(UpgradeManagerTest, TheRemainingTimeOfAnHourOrMoreShowsItsHours) {
    // The wait is 3903 seconds, written straight into the timer map. From an hour up the text
    // drops the seconds, so the odd 3 must not appear.
    store->nextBuyTimer["Cabe_refill"] = Now() + TimeSpan::FromSeconds(3600 + 5 * 60 + 3);
    scheduler->StartUpgrade();
    EXPECT_EQ(*scheduler->GetUpgradeText("Cabe_refill"), "1h 05m");
}

// The text is written again only when its whole seconds change, so it must still follow the clock, and a
// key that finished and was bought again must show its new wait.
TEST_F(UpgradeManagerTest, TheRemainingTimeTextFollowsTheClockSecondBySecond) {
    Pend("Emping_buy", 2);
    scheduler->StartUpgrade();
    // Part seconds are cut off, not rounded: 119.6 s left reads 01m : 59s, 119.1 s still does, and
    // 118.9 s reads 01m : 58s. The frames also use up a little time, too little to change these
    // results.
    harness->clock().Advance(TimeSpan::FromSeconds(0.4));
    harness->Frames(1);
    EXPECT_EQ(*scheduler->GetUpgradeText("Emping_buy"), "01m : 59s");
    harness->clock().Advance(TimeSpan::FromSeconds(0.5));
    harness->Frames(1);
    EXPECT_EQ(*scheduler->GetUpgradeText("Emping_buy"), "01m : 59s");
    harness->clock().Advance(TimeSpan::FromSeconds(0.2));
    harness->Frames(1);
    EXPECT_EQ(*scheduler->GetUpgradeText("Emping_buy"), "01m : 58s");

    // StartUpgrade is not called here: Emping is still waiting and keeps the poll alive, and the
    // next frame finds the new key by itself. That frame moves the clock too, so a full minute
    // already reads 59 seconds.
    Pend("Kerupuk_amount", 1);
    harness->Frames(1);
    EXPECT_EQ(*scheduler->GetUpgradeText("Kerupuk_amount"), "00m : 59s");
    harness->clock().Advance(TimeSpan::FromMinutes(1));
    harness->Frames(1);
    EXPECT_EQ(scheduler->GetUpgradeText("Kerupuk_amount"), nullptr) << "delivered";
    // Same key and same length of wait as before, so anything remembered about the first wait's
    // text must not keep the second from being written.
    Pend("Kerupuk_amount", 1);
    harness->Frames(1);
    ASSERT_NE(scheduler->GetUpgradeText("Kerupuk_amount"), nullptr) << "the next step shows its wait";
    EXPECT_EQ(*scheduler->GetUpgradeText("Kerupuk_amount"), "00m : 59s");
}

// What a finished amount or refill upgrade makes of an item's value.
struct LadderCase {
    UpgradeMode mode;
    // A float serves both modes: amounts are whole and are cast to int, while refill times may
    // have a fraction, such as 11.5.
    float before;
    float after;
    int levelAfter;  // -1: no level written
    bool warned;
};

class LadderTest : public UpgradeManagerTest, public ::testing::WithParamInterface<LadderCase> {};

// Sets Cakwe to a chosen starting value, lets one upgrade fall due at once and compares the value,
// the stored level and the log. The key has to complete in each case, even when the value cannot
// move, or it would stay pending for good.
TEST_P(LadderTest, AFinishedUpgradeMovesTheItemOneStepUpItsLadder) {
    const LadderCase& step = GetParam();
    engine::LogCapture log;
    Toppings& cakwe = Item("Cakwe");
    const bool amount = step.mode == UpgradeMode::AMOUNT;
    if (amount) {
        cakwe.amount = static_cast<int>(step.before);
    } else {
        cakwe.refillTime = step.before;
    }
    const std::string key = TimerKey("Cakwe", step.mode);
    // With no minutes to wait, the key completes in the poll inside StartUpgrade, so no frame is
    // needed before the checks.
    Pend(key, 0);
    scheduler->StartUpgrade();

    EXPECT_EQ(amount ? static_cast<float>(cakwe.amount) : cakwe.refillTime, step.after);
    const auto& levels = amount ? store->currentAmountLevel : store->currentRefillTimeLevel;
    if (step.levelAfter < 0) {
        // Looks for a missing entry instead of a level of 0, because an upgrade that changes
        // nothing must not create one.
        EXPECT_FALSE(levels.contains("Cakwe"));
    } else {
        EXPECT_EQ(levels.at("Cakwe"), step.levelAfter);
    }
    EXPECT_FALSE(Pending(key)) << "the key completes whatever its ladder says";
    EXPECT_EQ(events.back().kind, "complete");
    EXPECT_EQ(log.Contains(engine::log::Level::Warning, "top of its ladder"), step.warned);
}

// Amounts climb by two and the level counts the steps from 6, so 10 becomes 12 at level 3. Refill
// times fall: 12 becomes 11 at level 1, and 11.5 lands on 10 at level 2. The values 7 for an
// amount and 6.5 for a refill have no next step and stay without a warning, while 16 and 7 are the
// tops of their ladders and stay with one.
INSTANTIATE_TEST_SUITE_P(Ladders, LadderTest,
                         ::testing::Values(LadderCase{UpgradeMode::AMOUNT, 6, 8, 1, false},
                                           LadderCase{UpgradeMode::AMOUNT, 10, 12, 3, false},
                                           LadderCase{UpgradeMode::AMOUNT, 7, 7, -1, false},
                                           LadderCase{UpgradeMode::AMOUNT, 16, 16, -1, true},
                                           LadderCase{UpgradeMode::REFILL, 12, 11, 1, false},
                                           LadderCase{UpgradeMode::REFILL, 11.5f, 10, 2, false},
                                           LadderCase{UpgradeMode::REFILL, 6.5f, 6.5f, -1, false},
                                           LadderCase{UpgradeMode::REFILL, 7, 7, -1, true}));

TEST_F(UpgradeManagerTest, WithNothingLeftItSavesOnTheFollowingFrameAndALaterPurchaseStartsItAgain) {
    Pend("Tongcai_buy", -1);
    scheduler->StartUpgrade();
    EXPECT_TRUE(Item("Tongcai").owned);
    // The poll that delivers the last key does not save. The next one finds nothing pending,
    // writes the file and ends the run.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    harness->Frames(1);
    EXPECT_FALSE(scheduler->Running());
    ASSERT_TRUE(std::filesystem::exists(SavePath()));

    Pend("Ayam_buy", 4);
    scheduler->StartUpgrade();
    EXPECT_TRUE(scheduler->Running());
    EXPECT_EQ(events.back().item, "Ayam");
}

// Unlike a run that has delivered something, one that finds no keys from the start leaves no save
// file, even after several frames.
TEST_F(UpgradeManagerTest, NothingPendingEndsAtOnceWithoutSaving) {
    scheduler->StartUpgrade();
    harness->Frames(3);
    EXPECT_FALSE(scheduler->Running());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// This key has no mode suffix, unlike Emping_buy, so the whole key is the item name and the mode
// falls to BUY.
TEST_F(UpgradeManagerTest, TheBowlSetCompletesAsMangkokBuyAndTouchesNoRecord) {
    const int bowls = store->maxBowl;
    Pend("Mangkok", 0);
    scheduler->StartUpgrade();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].item, "Mangkok");
    EXPECT_EQ(events[1].mode, UpgradeMode::BUY);
    EXPECT_EQ(store->maxBowl, bowls) << "the bowl panel raises the count";
    EXPECT_FALSE(Pending("Mangkok"));
}

TEST_F(UpgradeManagerTest, LoadedProgressWithAWaitOverWhileClosedCompletesAtOnce) {
    Pend("Kacang_buy", 10);
    store->StoreProgress();
    // Both maps are emptied so that the key can come back only from the stored progress. With 10
    // minutes to wait and 11 gone by, it is a minute overdue when loaded.
    store->nextBuyTimer.clear();
    store->lastBuyTimer.clear();
    harness->clock().Advance(TimeSpan::FromMinutes(11));
    // Loading has to start the polling itself, since the test never calls StartUpgrade.
    store->GrabProgress();
    EXPECT_TRUE(Item("Kacang").owned);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, "complete");
}

// The silent cases come first, while nothing has yet started the sound; a sound still playing from
// the menu case would spoil them.
TEST_F(UpgradeManagerTest, TheCompletionSoundPlaysOnlyOnAScreenOtherThanALevel) {
    Pend("Emping_buy", 0);
    scheduler->StartUpgrade();
    EXPECT_FALSE(CompletionSoundPlaying()) << "no screen is up yet";

    ShowScene("Gameplay");
    Pend("Tongcai_buy", 0);
    scheduler->StartUpgrade();
    // The earlier run may still be going, in which case StartUpgrade adds no poll. The frame makes
    // sure that the new key is examined either way.
    harness->Frames(1);
    EXPECT_TRUE(Item("Tongcai").owned);
    EXPECT_FALSE(CompletionSoundPlaying());

    ShowScene("MenuScreen");
    Pend("Ayam_buy", 0);
    scheduler->StartUpgrade();
    harness->Frames(1);
    EXPECT_TRUE(CompletionSoundPlaying());
}

TEST_F(UpgradeManagerTest, ThePanelLayerShowsOnTheMenuScreenOnlyAndAfterTheMenuTour) {
    EXPECT_FALSE(layer->ActiveSelf());
    ShowScene("MenuScreen");
    EXPECT_FALSE(layer->ActiveSelf()) << "the first-time tour is on screen";
    // Setting the flag sends no signal to the layer, which picks it up on the next frame.
    store->menuTutsDone = true;
    harness->Frames(1);
    EXPECT_TRUE(layer->ActiveSelf());
    ShowScene("Gameplay");
    EXPECT_FALSE(layer->ActiveSelf());
    ShowScene("MenuScreen");
    EXPECT_TRUE(layer->ActiveSelf());
}

// The listener pends a key and calls StartUpgrade while the poll is still reporting, when the
// scheduler must treat itself as running. A second poll loop would report Tongcai twice in the
// next frame.
TEST_F(UpgradeManagerTest, APurchaseMadeByAListenerOfThePollDoesNotStartASecondPoll) {
    scheduler->OnUpgradeComplete.Subscribe([this](const std::string& item, UpgradeMode) {
        if (item == "Emping") {
            Pend("Tongcai_buy", 1);
            scheduler->StartUpgrade();
        }
    });
    Pend("Emping_buy", 0);
    scheduler->StartUpgrade();
    // Drops what the first call reported, so that the count covers a single frame.
    events.clear();
    harness->Frames(1);
    ASSERT_EQ(events.size(), 1u) << "one poll per frame";
    EXPECT_EQ(events[0].item, "Tongcai");
}

}  // namespace
}  // namespace sarvoli
