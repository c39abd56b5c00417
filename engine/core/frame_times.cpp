#include "engine/core/frame_times.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

int FrameTimes::BucketOf(std::uint64_t nanoseconds) {
    // Below 2^kSubBucketBits ns every nanosecond has its own bucket; above, each doubling is split into
    // kSubBuckets buckets by the bits that follow the highest one.
    if (nanoseconds < kSubBuckets) {
        return static_cast<int>(nanoseconds);
    }
    const int highest = std::bit_width(nanoseconds) - 1;
    const int shift = highest - kSubBucketBits;
    const int doubling = std::min(shift + 1, kDoublings - 1);
    const auto sub = static_cast<int>((nanoseconds >> shift) & (kSubBuckets - 1));
    return doubling * kSubBuckets + sub;
}

double FrameTimes::MiddleOf(int bucket) {
    const int doubling = bucket / kSubBuckets;
    const int sub = bucket % kSubBuckets;
    if (doubling == 0) {
        return sub * 1e-9;
    }
    const double width = std::ldexp(1.0, doubling - 1);
    return (static_cast<double>(kSubBuckets + sub) * width + width / 2) * 1e-9;
}

void FrameTimes::Add(double seconds) {
    const double clamped = std::max(0.0, seconds);
    ++frames_;
    overBudget_ += clamped > kFrameBudget ? 1 : 0;
    worst_ = std::max(worst_, clamped);
    const auto nanoseconds = static_cast<std::uint64_t>(std::min(clamped * 1e9, 1e18));
    ++counts_[static_cast<std::size_t>(BucketOf(nanoseconds))];
}

double FrameTimes::Percentile(double share) const {
    const auto wanted = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(frames_)));
    std::uint64_t seen = 0;
    for (std::size_t bucket = 0; bucket < counts_.size(); ++bucket) {
        seen += counts_[bucket];
        if (seen >= std::max<std::uint64_t>(wanted, 1)) {
            // A bucket's middle may lie past the longest frame that landed in it.
            return std::min(MiddleOf(static_cast<int>(bucket)), worst_);
        }
    }
    return worst_;
}

FrameSummary FrameTimes::Summary() const {
    if (frames_ == 0) {
        return {};
    }
    return {frames_, Percentile(0.5), Percentile(0.95), worst_, overBudget_};
}

void FrameTimes::Clear() {
    counts_.fill(0);
    frames_ = 0;
    overBudget_ = 0;
    worst_ = 0;
}

}  // namespace engine
