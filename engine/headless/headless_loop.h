#pragma once

#include "engine/core/frame_stats.h"
#include "engine/core/virtual_clock.h"
#include "engine/core/world.h"

namespace engine {

// Every headless frame lasts exactly this long, on the world's time and on the virtual local clock.
inline constexpr double kHeadlessFrameSeconds = 1.0 / 30.0;

// Runs a world without a window: each frame advances the virtual clock by one frame and steps the world.
// It sets no FrameDrawer, so the step draws nothing unless the run supplies one (for screenshots).
// Nothing happens between calls, so a run is repeatable frame by frame. The real time each step takes is
// recorded in its FrameStats.
class HeadlessLoop {
  public:
    HeadlessLoop(World& world, VirtualClock& clock) : world_(world), clock_(clock) {}

    void RunFrame();
    void RunFrames(int count);
    // Runs whole frames until at least `seconds` of unscaled time have passed (rounded up).
    void RunSeconds(double seconds);
    static int FramesFor(double seconds);
    FrameStats& Stats() { return stats_; }

  private:
    World& world_;
    VirtualClock& clock_;
    FrameStats stats_;
};

}  // namespace engine
