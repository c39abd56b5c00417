/*
 * Checks the decisions that protect saved progress when a device writes to the cloud. The cloud
 * version's played time is compared with the local one, giving a plain write, a write over a
 * damaged version, or a read first. After such a read, the state of the copy decides between
 * keeping it and writing over it. Two further checks support this: which played times are
 * believable, and whether a record holds any progress.
 */
#include "game/model/cloud_write.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace sarvoli {
namespace {

// Both ends of the range count as real, and minus zero equals zero. NaN fails every ordered
// comparison, so a test that merely looked for values below 0 or above the limit would let it
// through.
TEST(CloudWriteTest, APlayedTimeIsRealFromNothingToAHundredYears) {
    struct Case {
        double seconds;
        bool plausible;
    };
    const Case cases[] = {
        {0, true},
        {1.5, true},
        {kMaxPlayedSeconds, true},
        {kMaxPlayedSeconds * 1.0001, false},
        {-1, false},
        {-0.0, true},
        {std::numeric_limits<double>::infinity(), false},
        {std::nan(""), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlausiblePlayedTime(c.seconds), c.plausible) << c.seconds;
    }
}

TEST(CloudWriteTest, OnlyAVersionPlayedLongerThanHereIsReadBeforeWriting) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        CloudVersion cloud;
        double local;
        CloudWrite choice;
    };
    // The order of the checks matters. Whether a version exists comes first, so 9999 seconds
    // without one are ignored. Plausibility comes before the comparison: -1 is less than 200 and
    // would otherwise pass for an ordinary shorter time.
    const Case cases[] = {
        {{false, 0}, 0, CloudWrite::Write},           // nothing written yet
        {{false, 9999}, 10, CloudWrite::Write},       // a played time without a version means nothing
        {{true, 100}, 200, CloudWrite::Write},        // played less
        {{true, 200}, 200, CloudWrite::Write},        // played as long: this device's goes up
        {{true, 200.5}, 200, CloudWrite::ReadFirst},  // played longer
        {{true, kMaxPlayedSeconds}, 0, CloudWrite::ReadFirst},
        {{true, -1}, 200, CloudWrite::WriteOverDamaged},  // no real played time, even below ours
        {{true, inf}, 200, CloudWrite::WriteOverDamaged},
        {{true, std::nan("")}, 200, CloudWrite::WriteOverDamaged},
        {{true, kMaxPlayedSeconds * 2}, 200, CloudWrite::WriteOverDamaged},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseCloudWrite(c.cloud, c.local), c.choice)
            << (c.cloud.written ? "written, " : "never written, ") << c.cloud.playedSeconds << " s there, "
            << c.local << " s here";
    }
}

// Overwriting needs proof of damage. A failed read proves nothing, so it ends like a usable copy,
// with the cloud version kept.
TEST(CloudWriteTest, AVersionPlayedLongerStaysUnlessItIsDamaged) {
    EXPECT_EQ(CloudWriteAfterReading(CloudCopyRead::Usable), CloudWrite::Keep)
        << "another device's progress is never written over";
    EXPECT_EQ(CloudWriteAfterReading(CloudCopyRead::Failed), CloudWrite::Keep)
        << "unread is not known damaged";
    EXPECT_EQ(CloudWriteAfterReading(CloudCopyRead::Damaged), CloudWrite::WriteOverDamaged);
}

TEST(CloudWriteTest, ARecordHoldsProgressWhenThePlayerMadeAnythingAtAll) {
    // Owning an item is progress only if its name is in this list. Mirot is left out, so owning it
    // proves nothing, though an upgrade to it does.
    const std::vector<std::string> soldForMoney = {"Kerupuk", "Emping"};
    // Builds a record at the starting level and with one bowl, then applies a single change, so
    // each result can be put down to that change.
    const auto with = [](auto change) {
        SavedData record;
        record.levelFinished = 1;
        record.maxBowl = 1;
        change(record);
        return record;
    };
    struct Case {
        const char* name;
        SavedData record;
        bool holds;
    };
    const Case cases[] = {
        {"nothing", with([](SavedData&) {}), false},
        {"an empty map's record", SavedData{}, false},
        {"a level finished", with([](SavedData& r) { r.levelFinished = 2; }), true},
        {"a star", with([](SavedData& r) {
             // A level entry alone is not enough; at least one level needs a star, here the
             // second.
             r.starsAchieved = {{"Level1", 0}, {"Level2", 1}};
         }),
         true},
        {"no star yet", with([](SavedData& r) {
             r.starsAchieved = {{"Level1", 0}};
         }),
         false},
        {"an item bought", with([](SavedData& r) {
             r.toppings = {{"Emping", true}};
         }),
         true},
        {"an item not bought", with([](SavedData& r) {
             r.toppings = {{"Emping", false}};
         }),
         false},
        {"a free item", with([](SavedData& r) {
             r.toppings = {{"Mirot", true}};
         }),
         false},
        {"a stock upgrade", with([](SavedData& r) {
             r.currentAmountLevel = {{"Mirot", 1}};
         }),
         true},
        {"a refill upgrade", with([](SavedData& r) {
             r.currentRefillTimeLevel = {{"Mirot", 1}};
         }),
         true},
        {"levels at zero", with([](SavedData& r) {
             r.currentAmountLevel = {{"Mirot", 0}};
         }),
         false},
        {"a second bowl", with([](SavedData& r) { r.maxBowl = 2; }), true},
        {"a purchase running", with([](SavedData& r) {
             // The key's presence is what counts: its time is left at the default value and the
             // record still holds progress.
             r.nextBuyTimer = {{"Mangkok", {}}};
         }),
         true},
        {"money alone", with([](SavedData& r) { r.money = 5000; }), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoldsProgress(c.record, soldForMoney), c.holds) << c.name;
    }
}

}  // namespace
}  // namespace sarvoli
