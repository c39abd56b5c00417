/*
 * Drives StatsOverlay with an invented clock, so the half-second rewrites fall on known frames,
 * then checks the text and the draw commands it produces.
 */
#include <gtest/gtest.h>

#include "engine/sdl/stats_overlay.h"

namespace engine {
namespace {

TEST(StatsOverlayTest, TheLineIsRewrittenEveryHalfSecondFromTheFramesSinceTheLastRewrite) {
    StatsOverlay overlay;
    double now = 100;
    // The clock moves 34 ms per frame whatever frameSeconds says: the fps follows the clock, while
    // the timings come from frameSeconds.
    auto run = [&](int frames, double frameSeconds) {
        for (int i = 0; i < frames; ++i) {
            now += 0.034;
            overlay.Record(frameSeconds, now);
        }
    };
    run(1, 0.002);
    run(14, 0.002);
    EXPECT_EQ(overlay.Line(), "") << "less than half a second so far";
    // The sixteenth record comes 15 × 0.034 = 0.51 s after the first, just past the half second.
    // One slow frame sets the worst time but leaves the median at 2 ms.
    run(1, 0.05);
    EXPECT_NE(overlay.Line().find("29 fps"), std::string::npos) << overlay.Line();
    EXPECT_NE(overlay.Line().find("p50 2.0 ms"), std::string::npos) << overlay.Line();
    EXPECT_NE(overlay.Line().find("worst 50.0 ms"), std::string::npos) << overlay.Line();
    EXPECT_NE(overlay.Line().find("over 33 ms: 1"), std::string::npos) << overlay.Line();
    // Another 0.51 s brings a second rewrite, and the 50 ms frame no longer counts.
    run(15, 0.004);
    EXPECT_NE(overlay.Line().find("worst 4.0 ms"), std::string::npos) << overlay.Line();
    EXPECT_NE(overlay.Line().find("over 33 ms: 0"), std::string::npos) << overlay.Line();
}

TEST(StatsOverlayTest, AppendsABandAndItsLineOnlyWhenShown) {
    StatsOverlay overlay;
    DrawList list;
    overlay.AppendTo(list, {1280, 720});
    EXPECT_TRUE(list.commands.empty());
    overlay.Toggle();
    overlay.AppendTo(list, {1280, 720});
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].kind, DrawCommand::Kind::Text);
    EXPECT_LT(list.commands[1].centre.y, 30) << "at the top of the screen";
    overlay.Toggle();
    EXPECT_FALSE(overlay.Shown());
}

}  // namespace
}  // namespace engine
