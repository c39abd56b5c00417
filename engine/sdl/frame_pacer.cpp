/*
 * Call BeginFrame at the start of a frame and SleepAfterFrame once its work is done, on the same
 * clock: the first moves the deadline that the second measures against.
 */
#include "engine/sdl/frame_pacer.h"

#include <algorithm>

namespace engine {

double FramePacer::BudgetFor(int targetFrameRate) {
    constexpr int kMaxFrameRate = 1000;
    const int rate = targetFrameRate > 0 ? std::min(targetFrameRate, kMaxFrameRate) : kFallbackFrameRate;
    return 1.0 / rate;
}

double FramePacer::BeginFrame(double now, int targetFrameRate) {
    const double budget = BudgetFor(targetFrameRate);
    const double length = lastStart_ ? std::clamp(now - *lastStart_, 0.0, kMaxFrameSeconds) : budget;
    // A start up to one budget late keeps the timeline. With budget 0.02 and deadline 1.00,
    // starting at 1.015 moves the deadline to 1.02, while starting at 1.05 restarts it at 1.07.
    const bool onTimeline = lastStart_ && now <= deadline_ + budget;
    deadline_ = onTimeline ? deadline_ + budget : now + budget;
    lastStart_ = now;
    return length;
}

double FramePacer::SleepAfterFrame(double now) const {
    return std::max(0.0, deadline_ - now);
}

}  // namespace engine
