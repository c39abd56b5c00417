/*
 * Checks how overdue time turns into lives, first by calling LivesRefill::Check with fixed times,
 * then through the progress store as harness frames pass. Check takes the lives held, the time the
 * next one is due, the period in minutes and the current time, and gives back the lives to add and
 * the new due time. The in-game tests write the same values into the store, move the clock and
 * also look at the notice and the log.
 */
#include "game/core/lives_refill.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/core/time_span.h"
#include "tests/game/notice_probe.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// A fixed moment keeps the table independent of the real clock. FromComponents gives an optional,
// dereferenced here because the date is valid.
const DateTime kNow = *DateTime::FromComponents(2026, 5, 1, 12, 0, 0);

struct RefillCase {
    // Used as the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    int lives;
    TimeSpan sinceNextLivesAdd;  // how long ago nextLivesAdd was (negative: still ahead)
    int added;
    bool restartsPeriod;  // nextLivesAdd becomes now + one period; otherwise it stays
};

class LivesRefillTableTest : public ::testing::TestWithParam<RefillCase> {};

// The period is 10 minutes. Being 15 minutes late puts the due time at 11:45: one period has
// passed and a second has begun, so two lives are added and the next is due at 12:10.
TEST_P(LivesRefillTableTest, AddsTheLivesOfTheFirstRowThatHolds) {
    const RefillCase& entry = GetParam();
    const DateTime next = kNow - entry.sinceNextLivesAdd;
    const LivesRefill refill = LivesRefill::Check(entry.lives, next, 10, kNow);
    EXPECT_EQ(refill.added, entry.added);
    EXPECT_EQ(refill.nextLivesAdd, entry.restartsPeriod ? kNow + TimeSpan::FromMinutes(10) : next);
}

const TimeSpan kSecond = TimeSpan::FromSeconds(1);
const TimeSpan kMinute = TimeSpan::FromMinutes(1);

// A started period counts as a whole one, but only once the due time has passed: zero lateness
// gives nothing, one second gives one. Exactly 40 minutes still gives four; one tick more gives
// five and leaves the due time as it was. From five lives up, nothing is added.
INSTANTIATE_TEST_SUITE_P(
    Rows, LivesRefillTableTest,
    ::testing::Values(RefillCase{"FifteenMinutesLateGivesTwo", 2, 15 * kMinute, 2, true},
                      RefillCase{"TwentyFiveMinutesLateGivesThree", 2, 25 * kMinute, 3, true},
                      RefillCase{"AnHourLateGivesFiveAndKeepsTheTime", 0, 60 * kMinute, 5, false},
                      RefillCase{"JustDueGivesOne", 4, kSecond, 1, true},
                      RefillCase{"ExactlyDueIsNotYet", 3, TimeSpan::Zero, 0, false},
                      RefillCase{"NotYetDue", 1, -5 * kMinute, 0, false},
                      RefillCase{"ExactlyFourPeriodsLateGivesFour", 0, 40 * kMinute, 4, true},
                      RefillCase{"JustOverFourPeriodsGivesFive", 0, 40 * kMinute + TimeSpan::FromTicks(1), 5,
                                 false},
                      RefillCase{"AtTheCapNothingIsDue", 5, 60 * kMinute, 0, false},
                      RefillCase{"AboveTheCapNothingIsDue", 7, 60 * kMinute, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is five although three lives are held, so `added` is not the shortfall to the cap.
TEST(LivesRefillTest, NeverSetRefillTimeGivesFiveAndStaysNeverSet) {
    const LivesRefill refill = LivesRefill::Check(3, DateTime::MinValue(), 15, kNow);
    EXPECT_EQ(refill.added, 5);
    EXPECT_EQ(refill.nextLivesAdd, DateTime::MinValue());
}

class LivesRefillInGameTest : public testkit::ProgressFixture {
  protected:
    // Due lives as the store sees them in the next frame: the clock moves one frame before Update.
    void DueLater(int lives, TimeSpan ago) {
        store().lives = lives;
        store().minutesAddLives = 10;
        store().nextLivesAdd = harness().clock().Now() - ago;
    }
};

// After 25 minutes three lives are due, taking 2 to 5; after 15 minutes two are due, taking 2 to
// 4. Each refill starts a full new period from the current time, so the 5 minutes left over in the
// second case are lost: 9:59 later there are still four lives, and two seconds after that the
// fifth arrives.
TEST_F(LivesRefillInGameTest, RefillsEveryFrameUpToFive) {
    DueLater(2, TimeSpan::FromMinutes(25));
    harness().Frames(1);
    EXPECT_EQ(store().lives, 5);
    EXPECT_EQ(store().nextLivesAdd, harness().clock().Now() + TimeSpan::FromMinutes(10));

    DueLater(2, TimeSpan::FromMinutes(15));
    harness().Frames(1);
    EXPECT_EQ(store().lives, 4);
    const DateTime next = store().nextLivesAdd;
    EXPECT_EQ(next, harness().clock().Now() + TimeSpan::FromMinutes(10));

    harness().Seconds(9 * 60 + 59);
    EXPECT_EQ(store().lives, 4) << "partial progress does not count";
    harness().Seconds(2);
    EXPECT_EQ(store().lives, 5);
}

// Two hours late would give five lives below the cap; at seven the store neither adds any nor cuts
// the number back.
TEST_F(LivesRefillInGameTest, BonusLivesAboveTheCapStay) {
    DueLater(7, TimeSpan::FromHours(2));
    harness().Frames(1);
    EXPECT_EQ(store().lives, 7);
}

TEST_F(LivesRefillInGameTest, NoticeIsShownOnlyWhileTheNoticeManagerIsActive) {
    testkit::NoticeProbe notices(world());
    store().lang = 0;
    DueLater(1, TimeSpan::FromMinutes(1));
    harness().Frames(1);
    EXPECT_TRUE(notices.Showing());
    EXPECT_EQ(notices.Text(), "Mangkok bersihmu sudah penuh lagi!");

    notices.Dismiss();
    // With the manager inactive the message is dropped, not kept for later, which the pool count
    // of 0 shows.
    notices.object().SetActive(false);
    DueLater(1, TimeSpan::FromMinutes(1));
    harness().Frames(1);
    EXPECT_EQ(store().lives, 2) << "lives still refill";
    EXPECT_FALSE(notices.Showing());
    EXPECT_EQ(notices.manager().PooledCount(), 0u);
}

TEST_F(LivesRefillInGameTest, SingleLifeLogsTheNextRefillInDebugMode) {
    engine::log::SetDebugMode(true);
    Start();
    // The capture begins after Start, so the expected line has to come from the refill in the next
    // frame.
    engine::LogCapture log;
    DueLater(3, TimeSpan::FromMinutes(1));
    harness().Frames(1);
    EXPECT_TRUE(log.Contains(engine::log::Level::Debug,
                             (harness().clock().Now() + TimeSpan::FromMinutes(10)).ToIsoString()));
}

}  // namespace
}  // namespace sarvoli
