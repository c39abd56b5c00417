#include <gtest/gtest.h>

#include "engine/sdl/frame_pacer.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 30;

TEST(SdlFramePacerTest, SleepsForWhatIsLeftOfTheFrame) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(10.0, 30), kFrame);
    EXPECT_NEAR(pacer.SleepAfterFrame(10.005), kFrame - 0.005, 1e-9);
    // Waking a little early does not drift: the next frame ends on the timeline.
    EXPECT_NEAR(pacer.BeginFrame(10.0 + kFrame - 0.001, 30), kFrame - 0.001, 1e-9);
    EXPECT_NEAR(pacer.SleepAfterFrame(10.0 + kFrame), kFrame, 1e-9);
    // A frame whose work ran over its budget does not sleep.
    pacer.BeginFrame(10.0 + 2 * kFrame, 30);
    EXPECT_EQ(pacer.SleepAfterFrame(10.0 + 3.5 * kFrame), 0);
}

TEST(SdlFramePacerTest, AStallIsCappedAndRestartsTheTimeline) {
    FramePacer pacer;
    pacer.BeginFrame(0, 30);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(5.0, 30), FramePacer::kMaxFrameSeconds);
    EXPECT_NEAR(pacer.SleepAfterFrame(5.0), kFrame, 1e-9);
}

TEST(SdlFramePacerTest, FrameRatesOutsideTheRangeFallBack) {
    EXPECT_DOUBLE_EQ(FramePacer::BudgetFor(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::BudgetFor(0), 1.0 / FramePacer::kFallbackFrameRate);
    EXPECT_DOUBLE_EQ(FramePacer::BudgetFor(-1), 1.0 / FramePacer::kFallbackFrameRate);
    EXPECT_DOUBLE_EQ(FramePacer::BudgetFor(100000), 1.0 / 1000);
}

}  // namespace
}  // namespace engine
