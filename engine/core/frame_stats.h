#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/frame_times.h"

namespace engine {

// What the frames since the previous FrameStats::Take took.
struct FrameReport {
    FrameSummary work;  // each frame's work on the steady clock
    // The main thread's processor time in each frame: apart from the work, it leaves out the time other
    // programs held the processor. Empty where the loop does not read it.
    FrameSummary processor;
    std::uint64_t heldBack = 0;  // frames whose picture was not shown (see RecordHeldBack)
};

// The frame times of a world, as the loop that runs it measures them: the work of each frame (input,
// the step, drawing and presenting), without the sleep that paces it. The loop owns it; the driver's
// `stats` command reads and restarts it.
class FrameStats {
  public:
    void Record(double seconds) { work_.Add(seconds); }
    // The main thread's processor time of one frame (see ThreadCpuSeconds); a loop whose frames cost a few
    // microseconds leaves it out, the reading being a system call.
    void RecordProcessor(double seconds) { processor_.Add(seconds); }
    // A frame that stepped the world but left the previous picture on screen, being too new to finish
    // drawing in its time.
    void RecordHeldBack() { ++heldBack_; }
    // The frames recorded since the previous call; the next run starts empty.
    FrameReport Take();

  private:
    FrameTimes work_;
    FrameTimes processor_;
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
