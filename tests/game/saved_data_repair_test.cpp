/*
 * Checks the two passes that correct a loaded SavedData in place: BringFutureTimesBack, for times
 * too far ahead of now, and KeepPlayable, for values outside the game's ranges. Both return a list
 * of the corrections made, empty when nothing had to change, and ListForLog shortens such a list.
 * The current time and the waits are passed in, so the results do not depend on the real clock.
 */
#include "game/core/saved_data_repair.h"

#include <gtest/gtest.h>

#include <limits>

namespace sarvoli {
namespace {

using engine::DateTime;
using engine::TimeSpan;

const DateTime kNow = *DateTime::FromComponents(2026, 5, 1, 12, 0, 0);
// The first wait limits nextAdTime, the second nextLivesAdd. They differ, so a mix-up of the two
// fails the tests that use them.
const PlayerWaits kWaits{TimeSpan::FromMinutes(15), TimeSpan::FromMinutes(10)};

struct TimeCase {
    const char* name;
    TimeSpan ahead;     // of now, as saved
    TimeSpan expected;  // of now, after loading
};

class FutureAdAndLivesTest : public ::testing::TestWithParam<TimeCase> {};

// The next rewarded video and the next life are never further away than the game itself sets them.
TEST_P(FutureAdAndLivesTest, ComeBackToAtMostOneWait) {
    const TimeCase& sample = GetParam();
    SavedData record;
    record.nextAdTime = kNow + sample.ahead;
    record.nextLivesAdd = kNow + sample.ahead;
    const TimeSpan wait = TimeSpan::FromMinutes(15);
    // Equal waits let one expected offset serve both fields.
    BringFutureTimesBack(record, kNow, {wait, wait});
    EXPECT_EQ(record.nextAdTime, kNow + sample.expected);
    EXPECT_EQ(record.nextLivesAdd, kNow + sample.expected);
}

// The limit itself is allowed: 15 minutes ahead stays, while 15 minutes and one tick becomes 15
// minutes. Times in the past are left as they are.
INSTANTIATE_TEST_SUITE_P(
    Times, FutureAdAndLivesTest,
    ::testing::Values(TimeCase{"Past", TimeSpan::FromDays(-3), TimeSpan::FromDays(-3)},
                      TimeCase{"Now", TimeSpan::Zero, TimeSpan::Zero},
                      TimeCase{"WithinTheWait", TimeSpan::FromMinutes(14), TimeSpan::FromMinutes(14)},
                      TimeCase{"ExactlyOneWait", TimeSpan::FromMinutes(15), TimeSpan::FromMinutes(15)},
                      TimeCase{"OneTickBeyond", TimeSpan::FromMinutes(15) + TimeSpan::FromTicks(1),
                               TimeSpan::FromMinutes(15)},
                      TimeCase{"YearsAhead", TimeSpan::FromDays(3 * 365), TimeSpan::FromMinutes(15)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedDataRepairTest, AdWaitAndRefillPeriodAreEachTheirOwnLimit) {
    SavedData record;
    // From the furthest date there is, the ad comes back to 12:15 and the life to 12:10. Adding a
    // wait to the saved time itself would leave the date range.
    record.nextAdTime = DateTime::MaxValue();
    record.nextLivesAdd = DateTime::MaxValue();
    const std::vector<std::string> changes = BringFutureTimesBack(record, kNow, kWaits);
    EXPECT_EQ(record.nextAdTime, kNow + TimeSpan::FromMinutes(15));
    EXPECT_EQ(record.nextLivesAdd, kNow + TimeSpan::FromMinutes(10));
    EXPECT_EQ(changes.size(), 2u);
}

// A purchase bought "in the future" starts again now and keeps its own wait; one bought in the past keeps
// its times, however far away its completion is.
TEST(SavedDataRepairTest, APurchaseBoughtInTheFutureRestartsNowWithItsOwnWait) {
    SavedData record;
    const DateTime yearsAhead = kNow + TimeSpan::FromDays(4 * 365);
    record.lastBuyTimer["Kerupuk_refill"] = yearsAhead;
    // A wait of 45 minutes is longer than either of kWaits, so those limits do not apply to
    // purchases: the result is bought 12:00, due 12:45.
    record.nextBuyTimer["Kerupuk_refill"] = yearsAhead + TimeSpan::FromMinutes(45);
    record.lastBuyTimer["Mangkok"] = kNow + TimeSpan::FromTicks(1);
    // Due minus bought is -1 tick here; it counts as zero, so the purchase is due at 12:00 and not
    // a tick before.
    record.nextBuyTimer["Mangkok"] = kNow;                              // due before bought: no wait left
    record.lastBuyTimer["Cabe_buy"] = kNow + TimeSpan::FromMinutes(3);  // no completion saved
    record.lastBuyTimer["Ayam_amount"] = kNow - TimeSpan::FromMinutes(5);
    record.nextBuyTimer["Ayam_amount"] = kNow + TimeSpan::FromDays(30);

    const std::vector<std::string> changes = BringFutureTimesBack(record, kNow, kWaits);

    EXPECT_EQ(record.lastBuyTimer.at("Kerupuk_refill"), kNow);
    EXPECT_EQ(record.nextBuyTimer.at("Kerupuk_refill"), kNow + TimeSpan::FromMinutes(45));
    EXPECT_EQ(record.lastBuyTimer.at("Mangkok"), kNow);
    EXPECT_EQ(record.nextBuyTimer.at("Mangkok"), kNow);
    EXPECT_EQ(record.lastBuyTimer.at("Cabe_buy"), kNow);
    // No completion is invented for a purchase saved without one. at() would throw on the absent
    // key, so the entry is counted instead.
    EXPECT_EQ(record.nextBuyTimer.count("Cabe_buy"), 0u);
    EXPECT_EQ(record.lastBuyTimer.at("Ayam_amount"), kNow - TimeSpan::FromMinutes(5));
    EXPECT_EQ(record.nextBuyTimer.at("Ayam_amount"), kNow + TimeSpan::FromDays(30));
    // One line per purchase, not per time: Kerupuk_refill had both its times moved but counts
    // once.
    EXPECT_EQ(changes.size(), 3u);
}

TEST(SavedDataRepairTest, ValuesTheGameCannotPlayWithAreBroughtIntoRange) {
    SavedData record;
    record.lang = 7;
    record.maxBowl = 0;
    record.levelFinished = std::numeric_limits<int>::min();
    // Stars are kept within 0 to 3: 9 becomes 3, -1 becomes 0, and 2 stays without a line in the
    // list.
    record.starsAchieved = {{"Level01", 9}, {"Level02", -1}, {"Level03", 2}};
    record.currentAmountLevel = {{"Cabe", 6}};
    record.currentRefillTimeLevel = {{"Cabe", -2}};
    record.amounts = {{"Cabe", -4}};
    record.refillTime = {{"Cabe", -0.5f}};
    record.money = -300;
    record.lives = -1;

    const std::vector<std::string> changes = KeepPlayable(record);

    EXPECT_EQ(record.lang, 1);
    EXPECT_EQ(record.maxBowl, 1);
    EXPECT_EQ(record.levelFinished, 1);
    EXPECT_EQ(record.starsAchieved,
              (std::map<std::string, int>{{"Level01", 3}, {"Level02", 0}, {"Level03", 2}}));
    EXPECT_EQ(record.currentAmountLevel.at("Cabe"), 5);
    EXPECT_EQ(record.currentRefillTimeLevel.at("Cabe"), 0);
    EXPECT_EQ(record.amounts.at("Cabe"), 0);
    EXPECT_EQ(record.refillTime.at("Cabe"), 0.0f);
    EXPECT_EQ(record.money, -300) << "a wallet below zero is the player's own";
    EXPECT_EQ(record.lives, -1);
    // Nine lines: lang, maxBowl, levelFinished, two star entries, and one entry in each of the
    // four maps set after them.
    EXPECT_EQ(changes.size(), 9u);
    EXPECT_EQ(changes.front(), "lang: 7 became 1");
}

TEST(SavedDataRepairTest, APlayableRecordIsLeftAlone) {
    SavedData record;
    record.lang = 0;
    record.maxBowl = 3;
    record.levelFinished = 12;
    record.starsAchieved = {{"Level01", 3}};
    // Both times sit exactly on their limits, the largest values that need no correction.
    record.nextAdTime = kNow + TimeSpan::FromMinutes(15);
    record.nextLivesAdd = kNow + TimeSpan::FromMinutes(10);
    const SavedData before = record;
    EXPECT_TRUE(KeepPlayable(record).empty());
    EXPECT_TRUE(BringFutureTimesBack(record, kNow, kWaits).empty());
    EXPECT_EQ(record, before);
}

TEST(SavedDataRepairTest, ALongListIsShortenedForTheLog) {
    EXPECT_EQ(ListForLog({"a", "b"}), "a; b");
    const std::vector<std::string> many(20, "x");
    // Eight entries are shown and the rest are counted: 20 - 8 = 12.
    EXPECT_EQ(ListForLog(many), "x; x; x; x; x; x; x; x; and 12 more");
}

}  // namespace
}  // namespace sarvoli
