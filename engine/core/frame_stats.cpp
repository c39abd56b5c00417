/*
 * Reports the frames recorded so far and starts a new run.
 */
#include "engine/core/frame_stats.h"

namespace engine {

FrameReport FrameStats::Take() {
    // The summaries must be taken before the clears empty their sources.
    const FrameReport report{work_.Summary(), processor_.Summary(), heldBack_};
    work_.Clear();
    processor_.Clear();
    heldBack_ = 0;
    return report;
}

}  // namespace engine
