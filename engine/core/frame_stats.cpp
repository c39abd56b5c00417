#include "engine/core/frame_stats.h"

namespace engine {

FrameSummary FrameStats::Take() {
    const FrameSummary summary = sinceTaken_.Summary();
    sinceTaken_.Clear();
    return summary;
}

}  // namespace engine
