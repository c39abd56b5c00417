/*
 * Checks a virtual clock that moves only when told to, and a system clock that reads the machine's
 * local time. The virtual clock counts in ticks of 100 nanoseconds, so many of its tests are about
 * the part of a tick that a frame leaves over. The system clock tests change the time zone of the
 * whole process and restore it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log_capture.h"
#include "engine/core/system_clock.h"
#include "engine/core/virtual_clock.h"

namespace engine {
namespace {

TEST(VirtualClockTest, StartsAtTheDefaultMorning) {
    EXPECT_EQ(VirtualClock().Now(), DateTime(2026, 1, 1, 10));
    EXPECT_EQ(VirtualClock(DateTime(2030, 5, 6)).Now(), DateTime(2030, 5, 6));
}

TEST(VirtualClockTest, FrameAdvancesAddUpToExactSeconds) {
    for (const int framesPerSecond : {24, 30, 50, 60, 144}) {
        SCOPED_TRACE(framesPerSecond);
        VirtualClock clock;
        const DateTime start = clock.Now();
        // An hour of frames at each rate. A 24th of a second is 416,666.67 ticks; if the clock
        // dropped the fraction on each frame it would fall behind within the first second.
        for (int frame = 1; frame <= framesPerSecond * 3600; ++frame) {
            clock.AdvanceSeconds(1.0 / framesPerSecond);
            if (frame % framesPerSecond == 0) {
                // Checked only at whole seconds, where the integer division has no remainder.
                ASSERT_EQ((clock.Now() - start).Ticks(), frame / framesPerSecond * TimeSpan::kTicksPerSecond)
                    << "after frame " << frame;
            }
        }
    }
}

TEST(VirtualClockTest, ThirtyFramesPerSecondStepsAreWholeTicks) {
    VirtualClock clock;
    const DateTime start = clock.Now();
    DateTime previous = start;
    for (int frame = 1; frame <= 90; ++frame) {
        clock.AdvanceSeconds(1.0 / 30);
        const std::int64_t step = (clock.Now() - previous).Ticks();
        // A frame is 333,333.33 ticks. The clock moves by whole ticks and carries the rest, so now
        // and then a step is one tick longer, and 90 frames add up to exactly 3 seconds.
        EXPECT_TRUE(step == 333'333 || step == 333'334) << "frame " << frame << " step " << step;
        previous = clock.Now();
    }
    EXPECT_EQ(clock.Now() - start, TimeSpan::FromSeconds(3));
}

TEST(VirtualClockTest, SetForgetsTheCarriedFraction) {
    VirtualClock clock;
    clock.AdvanceSeconds(1.0 / 30);
    clock.AdvanceSeconds(1.0 / 30);
    const DateTime jump(2026, 6, 1);
    // The two steps before come to 666,666.67 ticks, so part of a tick is pending. Set drops it,
    // and the next step is 333,333 ticks, as on a fresh clock.
    clock.Set(jump);
    clock.AdvanceSeconds(1.0 / 30);
    EXPECT_EQ((clock.Now() - jump).Ticks(), 333'333);
}

TEST(VirtualClockTest, AdvanceMovesByWholeSpansEitherWay) {
    VirtualClock clock(DateTime(2026, 1, 1));
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(clock.Now(), DateTime(2026, 1, 2));
    // 25 hours back from midnight on 2 January crosses the year's end to 23:00 on 31 December.
    clock.Advance(TimeSpan::FromHours(-25));
    EXPECT_EQ(clock.Now(), DateTime(2025, 12, 31, 23));
    clock.AdvanceSeconds(-60);
    EXPECT_EQ(clock.Now(), DateTime(2025, 12, 31, 22, 59));
    // An advance past the last date stops at the maximum and doesn't overflow.
    clock.Advance(TimeSpan::MaxValue);
    EXPECT_EQ(clock.Now(), DateTime::MaxValue());
}

TEST(VirtualClockTest, NonFiniteAdvancesAreIgnoredWithAWarning) {
    LogCapture capture;
    VirtualClock clock;
    clock.AdvanceSeconds(std::numeric_limits<double>::quiet_NaN());
    clock.AdvanceSeconds(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.Now(), DateTime(2026, 1, 1, 10));
    // One warning for each call: not-a-number and infinity are both refused, and the time stays
    // where it was.
    EXPECT_EQ(capture.Count(log::Level::Warning), 2);
}

// Runs the test body with the process time zone set to `zone`, then puts the old one back.
class TimeZoneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            // The text is copied because a later setenv may overwrite or free what getenv
            // returned.
            savedZone_ = zone;
        }
    }
    void TearDown() override {
        // An unset TZ is kept apart from an empty one, since the C library treats them
        // differently.
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; without it local time conversions might keep using
        // the old zone.
        tzset();
    }

  private:
    std::optional<std::string> savedZone_;
};

TEST_F(TimeZoneTest, SystemClockReportsLocalTime) {
    const SystemClock clock;
    UseZone("UTC0");
    // Read before the clock, and in whole seconds, so the clock's reading should not come out
    // earlier.
    const std::time_t before = std::time(nullptr);
    const DateTime utc = clock.Now();
    const DateTime epochPlusBefore = DateTime(1970, 1, 1).AddSeconds(static_cast<double>(before));
    // Whatever the machine's load, the two readings are far less than a minute apart.
    EXPECT_GE(utc, epochPlusBefore);
    EXPECT_LT(utc - epochPlusBefore, TimeSpan::FromMinutes(1));

    // In a POSIX zone string the number is what must be added to local time to get UTC, so zones
    // east of it are negative.
    UseZone("WIB-7");  // seven hours east of UTC, as in Jakarta
    // The same clock object is used for both zones, so it must look up the zone at each reading.
    // The difference also holds the time that passed in between, hence the margin of a minute.
    const TimeSpan offset = clock.Now() - utc;
    EXPECT_GT(offset, TimeSpan::FromHours(7) - TimeSpan::FromMinutes(1));
    EXPECT_LT(offset, TimeSpan::FromHours(7) + TimeSpan::FromMinutes(1));
}

}  // namespace
}  // namespace engine
