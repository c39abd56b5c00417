/*
 * Checks FrameTimes, which sums up frame durations given in seconds, and FrameStats, which reports
 * them per interval. Percentiles are read from buckets and so are only close, while the worst time
 * and the counts are exact. Clear and Take each begin a new interval.
 */
#include "engine/core/frame_times.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_stats.h"

namespace engine {
namespace {

constexpr double kMs = 1e-3;

FrameSummary SummaryOf(const std::vector<double>& milliseconds) {
    FrameTimes times;
    for (const double ms : milliseconds) {
        times.Add(ms * kMs);
    }
    return times.Summary();
}

TEST(FrameTimesTest, PercentilesAreWithinABucketAndTheWorstIsExact) {
    struct Case {
        std::vector<double> milliseconds;
        double p50;
        double p95;
        double worst;
        std::uint64_t overBudget;
    };
    // With 95 quick frames out of 100, the 95th in order is still quick. The five slow ones show
    // only in the worst time and the over-budget count.
    std::vector<double> mostlyQuick(95, 2.0);
    mostlyQuick.insert(mostlyQuick.end(), {40, 45, 50, 60, 126.5});
    // Percentiles take the value at the rank rounded up: of ten frames, p50 is the fifth and p95
    // the tenth, since 9.5 becomes 10.
    const std::vector<Case> cases = {
        {{5}, 5, 5, 5, 0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, 10, 10, 0},
        {mostlyQuick, 2, 2, 126.5, 5},
        // Just under one frame budget at 30 frames per second is on time; just over is not.
        {{33.3, 33.34, 0.001}, 33.3, 33.34, 33.34, 1},
    };
    for (const Case& c : cases) {
        const FrameSummary summary = SummaryOf(c.milliseconds);
        EXPECT_EQ(summary.frames, c.milliseconds.size());
        EXPECT_NEAR(summary.p50, c.p50 * kMs, c.p50 * kMs * 0.02) << c.milliseconds.size();
        EXPECT_NEAR(summary.p95, c.p95 * kMs, c.p95 * kMs * 0.02) << c.milliseconds.size();
        EXPECT_DOUBLE_EQ(summary.worst, c.worst * kMs);
        EXPECT_EQ(summary.overBudget, c.overBudget);
    }
}

TEST(FrameTimesTest, TimesFromNanosecondsToMinutesLandInTheirBuckets) {
    for (const double seconds : {0.0, 3e-9, 40e-9, 1e-6, 7.5e-5, 0.0333, 2.0, 600.0}) {
        FrameTimes times;
        times.Add(seconds);
        // The added nanosecond matters near zero, where two percent of the value leaves no room at
        // all.
        EXPECT_NEAR(times.Summary().p50, seconds, seconds * 0.02 + 1e-9) << seconds;
    }
}

TEST(FrameTimesTest, ClearStartsANewRunAndNegativeTimesCountAsZero) {
    FrameTimes times;
    times.Add(0.5);
    times.Clear();
    EXPECT_EQ(times.Summary().frames, 0);
    EXPECT_EQ(times.Summary().worst, 0);
    // The frame is still counted, but its time is taken as zero, so a clock that steps back cannot
    // spoil the worst time.
    times.Add(-1);
    EXPECT_EQ(times.Summary().frames, 1);
    EXPECT_EQ(times.Summary().worst, 0);
    EXPECT_EQ(times.Summary().overBudget, 0);
}

TEST(FrameStatsTest, TakeReportsTheWorkTheProcessorTimeAndTheFramesHeldBackSinceThePreviousTake) {
    FrameStats stats;
    stats.Record(0.01);
    stats.RecordHeldBack();
    stats.Record(0.02);
    stats.RecordHeldBack();
    stats.RecordProcessor(0.005);
    const FrameReport first = stats.Take();
    EXPECT_EQ(first.work.frames, 2);
    EXPECT_EQ(first.processor.frames, 1);
    EXPECT_EQ(first.heldBack, 2);
    stats.Record(0.01);
    // The first Take emptied the counters; otherwise two held-back frames would be reported again
    // here.
    const FrameReport second = stats.Take();
    EXPECT_EQ(second.heldBack, 0);
    EXPECT_EQ(second.processor.frames, 0);
}

}  // namespace
}  // namespace engine
