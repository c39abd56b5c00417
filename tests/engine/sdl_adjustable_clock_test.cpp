/*
 * Checks a clock that follows a source clock at an adjustable distance. A hand-driven source makes
 * the expected times exact; the test on the system clock allows up to a minute to pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/virtual_clock.h"
#include "engine/sdl/adjustable_clock.h"

namespace engine {
namespace {

// Dereferences the result without a check, so the arguments must form a valid time.
DateTime At(int hour, int minute) {
    return *DateTime::FromComponents(2026, 12, 23, hour, minute, 0);
}

TEST(SdlAdjustableClockTest, FollowsItsSourceUntilMoved) {
    auto source = std::make_shared<VirtualClock>(At(10, 0));
    AdjustableClock clock(source);
    EXPECT_EQ(clock.Now(), At(10, 0));
    source->Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(clock.Now(), At(10, 5));
}

TEST(SdlAdjustableClockTest, SetAndAdvanceKeepRunningWithTheSource) {
    auto source = std::make_shared<VirtualClock>(At(10, 0));
    AdjustableClock clock(source);
    clock.Set(At(22, 30));
    EXPECT_EQ(clock.Now(), At(22, 30));
    source->Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(clock.Now(), At(22, 31));
    clock.Advance(TimeSpan::FromMinutes(-90));
    EXPECT_EQ(clock.Now(), At(21, 1));
    // The source stands at 10:01 and the clock at 21:01, eleven hours apart: 12:30 from Set less
    // the 90 minutes.
    EXPECT_EQ(clock.Offset(), TimeSpan::FromMinutes(11 * 60));
}

TEST(SdlAdjustableClockTest, RunsOnTheSystemClockByDefault) {
    AdjustableClock clock;
    clock.Set(At(8, 0));
    const TimeSpan drift = clock.Now() - At(8, 0);
    EXPECT_GE(drift, TimeSpan::Zero);
    EXPECT_LT(drift, TimeSpan::FromMinutes(1));
}

}  // namespace
}  // namespace engine
