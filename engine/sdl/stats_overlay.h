#pragma once

#include <string>

#include "engine/core/frame_times.h"
#include "engine/core/process_usage.h"
#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

// The window's frame statistics line (F3): frames per second, frame time p50 / p95 / worst, frames over
// 33.3 ms, the share of a core the process used and its peak memory. The line is rewritten twice a second
// from the frames since the last rewrite, so an idle screen still changes only twice a second.
class StatsOverlay {
  public:
    static constexpr double kRefreshSeconds = 0.5;

    StatsOverlay();

    void Toggle() { shown_ = !shown_; }
    bool Shown() const { return shown_; }
    // One frame's work, ending at `now` (seconds on a steady clock).
    void Record(double frameSeconds, double now);
    // Appends the line to the top of a `view`-sized screen, when shown.
    void AppendTo(DrawList& list, Vec2 view) const;

    const std::string& Line() const { return line_; }

  private:
    void Rewrite(double now);

    bool shown_ = false;
    FrameTimes frames_;
    double since_ = -1;  // when the current run of frames began; negative before the first frame
    ProcessUsage usageThen_;
    std::string line_;
    Sprite backdrop_;
};

}  // namespace engine
