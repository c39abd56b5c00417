#pragma once

#include <chrono>

#include "engine/core/frame_times.h"

namespace engine {

// The frame times of a world, as the loop that runs it measures them: the work of each frame (input,
// the step, drawing and presenting), without the sleep that paces it. The loop owns it; the driver's
// `stats` command reads and restarts it.
class FrameStats {
  public:
    void Record(double seconds) { sinceTaken_.Add(seconds); }
    // A frame that stepped the world but left the previous picture on screen, being too new to finish
    // drawing in its time.
    void RecordHeldBack() { ++heldBack_; }
    // The frames recorded since the previous call; the next run starts empty.
    FrameSummary Take();

  private:
    FrameTimes sinceTaken_;
    std::uint64_t heldBack_ = 0;
};

// Measures one frame's work on the steady clock.
class FrameStopwatch {
  public:
    FrameStopwatch() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
