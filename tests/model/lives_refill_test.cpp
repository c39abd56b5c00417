/*
 * Checks how many lives fall due for the time passed since the stored refill moment, and where
 * that moment moves afterwards. Check only works out the number due and the next moment;
 * LivesAfter then applies the cap of five to a life count. StartLivesPeriod is separate and sets a
 * moment only when the stored one has passed. A fixed now is passed in throughout, so no result
 * depends on the clock.
 */
#include "game/model/lives_refill.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time_span.h"

namespace sarvoli {
namespace {

using engine::DateTime;
using engine::TimeSpan;

const DateTime kNow = *DateTime::FromComponents(2026, 5, 1, 12, 0, 0);

struct RefillCase {
    const char* name;
    int lives;
    TimeSpan sinceNextLivesAdd;  // how long ago nextLivesAdd was (negative: still ahead)
    int added;
    bool restartsPeriod;  // nextLivesAdd becomes now + one period; otherwise it stays
};

class LivesRefillTableTest : public ::testing::TestWithParam<RefillCase> {};

TEST_P(LivesRefillTableTest, AddsTheLivesOfTheFirstRowThatHolds) {
    const RefillCase& entry = GetParam();
    // A negative span moves the moment ahead of now: minus five minutes gives 12:05.
    const DateTime next = kNow - entry.sinceNextLivesAdd;
    const LivesRefill refill = LivesRefill::Check(entry.lives, next, 10, kNow);
    EXPECT_EQ(refill.added, entry.added);
    // A new period counts from now, not from the missed moment. Fifteen minutes late with a
    // ten-minute period gives two lives and a next moment ten minutes ahead; the five minutes
    // already run are not credited.
    EXPECT_EQ(refill.nextLivesAdd, entry.restartsPeriod ? kNow + TimeSpan::FromMinutes(10) : next);
}

const TimeSpan kSecond = TimeSpan::FromSeconds(1);
const TimeSpan kMinute = TimeSpan::FromMinutes(1);

// With ten-minute periods, a part of a period counts as a whole one: 15 minutes gives two and 25
// gives three. Exactly 40 minutes is still four, and one tick more moves to the row of five, which
// leaves the moment unchanged.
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

TEST(LivesRefillTest, NeverSetRefillTimeGivesFiveAndStaysNeverSet) {
    // The minimum date lies far more than four periods back, so it lands in the row of five. The
    // five are reported although three lives are held, because the cap is applied later by
    // LivesAfter.
    const LivesRefill refill = LivesRefill::Check(3, DateTime::MinValue(), 15, kNow);
    EXPECT_EQ(refill.added, 5);
    EXPECT_EQ(refill.nextLivesAdd, DateTime::MinValue());
}

TEST(LivesRefillTest, AddedLivesStopAtTheCapAndBonusLivesAboveItStay) {
    struct Case {
        int lives;
        int added;
        int after;
    };
    const Case cases[] = {
        {2, 2, 4}, {4, 1, 5}, {3, 5, 5},  // five due from three still makes five
        {0, 5, 5}, {1, 0, 1}, {7, 0, 7},  // bonus lives above the cap get nothing and keep theirs
    };
    for (const Case& c : cases) {
        const LivesRefill refill{c.added, kNow};
        EXPECT_EQ(refill.LivesAfter(c.lives), c.after) << c.lives << " + " << c.added;
    }
}

TEST(LivesRefillTest, APeriodStartsOnlyWhenNoneIsRunning) {
    const TimeSpan period = TimeSpan::FromMinutes(15);
    struct Case {
        DateTime next;
        DateTime expected;
    };
    const Case cases[] = {
        {kNow + kMinute, kNow + kMinute},       // still running: kept
        {kNow, kNow},                           // due this very moment: kept, the refill adds it
        {kNow - kSecond, kNow + period},        // passed: a new period from now
        {DateTime::MinValue(), kNow + period},  // never set
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartLivesPeriod(c.next, 15, kNow), c.expected) << c.next.ToIsoString();
    }
}

}  // namespace
}  // namespace sarvoli
