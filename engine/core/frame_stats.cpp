#include "engine/core/frame_stats.h"

namespace engine {

FrameSummary FrameStats::Take() {
    FrameSummary summary = sinceTaken_.Summary();
    summary.heldBack = heldBack_;
    sinceTaken_.Clear();
    heldBack_ = 0;
    return summary;
}

}  // namespace engine
