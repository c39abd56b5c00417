#include "game/model/cloud_write.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sarvoli {
namespace {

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

TEST(CloudWriteTest, AVersionPlayedLongerStaysUnlessItIsDamaged) {
    EXPECT_EQ(CloudWriteAfterReading(CloudCopyRead::Usable), CloudWrite::Keep)
        << "another device's progress is never written over";
    EXPECT_EQ(CloudWriteAfterReading(CloudCopyRead::Failed), CloudWrite::Keep)
        << "unread is not known damaged";
    EXPECT_EQ(CloudWriteAfterReading(CloudCopyRead::Damaged), CloudWrite::WriteOverDamaged);
}

}  // namespace
}  // namespace sarvoli
