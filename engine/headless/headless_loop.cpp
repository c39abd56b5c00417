/*
 * Steps a world in frames of one fixed length and turns a span of seconds into a whole number of
 * them.
 */
#include "engine/headless/headless_loop.h"

#include <cmath>

namespace engine {

void HeadlessLoop::RunFrame() {
    const FrameStopwatch stopwatch;
    // The clock moves first, so code run by the step reads this frame's date-time.
    clock_.AdvanceSeconds(kHeadlessFrameSeconds);
    world_.Step(kHeadlessFrameSeconds);
    stats_.Record(stopwatch.Seconds());
}

void HeadlessLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

int HeadlessLoop::FramesFor(double seconds) {
    if (seconds <= 0) {
        return 0;
    }
    // The epsilon keeps rounding from adding a frame: 0.1 s stays at 3 even if the division lands
    // slightly above it, while 0.11 s is 3.3 and becomes 4.
    return static_cast<int>(std::ceil(seconds / kHeadlessFrameSeconds - kTimeEpsilon));
}

void HeadlessLoop::RunSeconds(double seconds) {
    RunFrames(FramesFor(seconds));
}

}  // namespace engine
