/*
 * Gathers frame times and turns them into one line of text about twice a second, then adds that
 * line with a dark backdrop to a draw list. Record feeds each frame in and calls Rewrite once
 * enough time has passed; Rewrite formats the summary and starts a new run. Recording does not
 * depend on whether the overlay is shown, so a line may already be there when it is toggled on.
 */
#include "engine/sdl/stats_overlay.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr float kLineHeight = 26;
constexpr float kFontSize = 16;
constexpr float kMargin = 8;

}  // namespace

StatsOverlay::StatsOverlay()
    : usageThen_(ReadProcessUsage()),
      backdrop_(MakeShapeSprite(ShapeKind::Rectangle, Color::FromRgba8(0, 0, 0, 170))) {}

void StatsOverlay::Record(double frameSeconds, double now) {
    if (since_ < 0) {
        // The first frame only starts the timeline: each run holds the frames that ended after it began.
        since_ = now;
        return;
    }
    frames_.Add(frameSeconds);
    if (now - since_ >= kRefreshSeconds) {
        Rewrite(now);
    }
}

void StatsOverlay::Rewrite(double now) {
    constexpr double kMillisecond = 1e3;
    constexpr double kMegabyte = 1024.0 * 1024.0;
    // Record calls this only after at least kRefreshSeconds, so the divisions by `elapsed` are
    // never by zero. With 30 frames and 0.25 CPU seconds over 0.5 seconds, the line says 60 fps
    // and 50 %; several busy cores can push it above 100 %.
    const double elapsed = now - since_;
    const FrameSummary summary = frames_.Summary();
    const ProcessUsage usage = ReadProcessUsage();
    line_ = fmt::format(
        "{:.0f} fps   frame p50 {:.1f} ms  p95 {:.1f} ms  worst {:.1f} ms   over 33 ms: {}   CPU {:.0f} %   "
        "peak {:.0f} MB",
        static_cast<double>(summary.frames) / elapsed, summary.p50 * kMillisecond, summary.p95 * kMillisecond,
        summary.worst * kMillisecond, summary.overBudget,
        100 * (usage.cpuSeconds - usageThen_.cpuSeconds) / elapsed, usage.peakResidentBytes / kMegabyte);
    // Frames, start time and usage are reset together, after the line is written, so that the next
    // line's figures all cover the same stretch.
    frames_.Clear();
    since_ = now;
    usageThen_ = usage;
}

void StatsOverlay::AppendTo(DrawList& list, Vec2 view) const {
    if (!shown_) {
        return;
    }
    DrawCommand backdrop;
    backdrop.sprite = backdrop_;
    backdrop.centre = {view.x / 2, kLineHeight / 2};
    backdrop.size = {view.x, kLineHeight};
    // Goes into the list ahead of the text, so that drawing in list order puts the text on top.
    list.commands.push_back(std::move(backdrop));
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.centre = {view.x / 2, kLineHeight / 2};
    // The box stays centred and loses a margin on both sides: in a view 800 wide it is 784 wide
    // and starts at 8.
    text.size = {view.x - 2 * kMargin, kLineHeight};
    text.text = line_.empty() ? "measuring..." : line_;
    text.fontSize = kFontSize;
    text.align = TextAlign::Left;
    text.wrap = false;
    list.commands.push_back(std::move(text));
}

}  // namespace engine
