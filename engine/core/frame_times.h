#pragma once

#include <array>
#include <cstdint>

namespace engine {

// What a run of frames took: how many, the median, the 95th percentile and the longest frame, and how many
// frames went over one frame budget at 30 frames per second. Times in seconds.
struct FrameSummary {
    std::uint64_t frames = 0;
    double p50 = 0;
    double p95 = 0;
    double worst = 0;
    std::uint64_t overBudget = 0;  // frames longer than kFrameBudget
};

// Collects frame times into a fixed histogram, so recording a frame costs a few instructions and no memory
// however long the run: buckets are 1/32 of a doubling wide (percentiles are within about 1.5 %), while
// the longest frame and the count over budget are exact.
class FrameTimes {
  public:
    static constexpr double kFrameBudget = 1.0 / 30;

    void Add(double seconds);
    FrameSummary Summary() const;
    void Clear();

  private:
    static constexpr int kSubBucketBits = 5;
    static constexpr int kSubBuckets = 1 << kSubBucketBits;
    static constexpr int kDoublings = 40;  // frames up to 2^44 ns (almost five hours) are told apart

    static int BucketOf(std::uint64_t nanoseconds);
    static double MiddleOf(int bucket);
    double Percentile(double share) const;

    std::array<std::uint32_t, kSubBuckets * kDoublings> counts_{};
    std::uint64_t frames_ = 0;
    std::uint64_t overBudget_ = 0;
    double worst_ = 0;
};

}  // namespace engine
