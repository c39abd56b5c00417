#pragma once

#include <optional>

namespace engine {

// Paces the desktop loop to the target frame rate by telling it how long to sleep (never to spin), and
// measures each frame's real length for the world. Frames are laid on a timeline of whole frame budgets,
// so sleeps rounded to milliseconds do not add up to drift; after a stall the timeline starts again from
// the present instead of rushing to catch up. Times in seconds on any steady clock.
class FramePacer {
  public:
    // The longest frame the world is told about: a stall (a debugger, a dragged window) must not send the
    // game a huge step.
    static constexpr double kMaxFrameSeconds = 0.1;
    // Used when the target frame rate is not a positive number.
    static constexpr int kFallbackFrameRate = 60;

    // Starts a frame at `now`; returns the unscaled length to step the world by: the real time since the
    // previous frame started (one frame budget for the first), at most kMaxFrameSeconds.
    double BeginFrame(double now, int targetFrameRate);
    // How long to sleep at `now`, after the frame's work, until the frame's budget is used up.
    double SleepAfterFrame(double now) const;

    static double BudgetFor(int targetFrameRate);

  private:
    std::optional<double> lastStart_;
    double deadline_ = 0;
};

}  // namespace engine
