/*
 * Checks how a remembered window rectangle is fitted to the displays present now: it is kept, cut,
 * grown or centred on the first display, and left alone when no display is known.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/window_placement.h"

namespace engine {
namespace {

struct PlacementCase {
    const char* what;
    WindowPlacement remembered;
    WindowPlacement fitted;
};

TEST(WindowPlacementTest, ARememberedWindowComesBackOnADisplayThereIsNow) {
    const std::vector<SDL_Rect> displays{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    // Centring on the 1920 × 1050 display gives x = (1920 - 1280) / 2 = 320 and y = (1050 - 720) /
    // 2 = 165.
    const PlacementCase cases[] = {
        {"kept where it was", {100, 80, 1280, 720, false}, {100, 80, 1280, 720, false}},
        {"kept on the second display", {2000, 100, 1000, 600, true}, {2000, 100, 1000, 600, true}},
        {"off every display: centred on the first",
         {5000, 3000, 1280, 720, false},
         {320, 165, 1280, 720, false}},
        {"above the top edge: centred", {100, -500, 1280, 720, false}, {320, 165, 1280, 720, false}},
        {"larger than its display: cut to it", {1920, 0, 1300, 2000, false}, {1920, 0, 1280, 1024, false}},
        {"smaller than the smallest: grown", {10, 10, 100, 50, false}, {10, 10, 640, 360, false}},
    };
    for (const PlacementCase& placement : cases) {
        EXPECT_EQ(FitToDisplays(placement.remembered, displays), placement.fitted) << placement.what;
    }
}

TEST(WindowPlacementTest, WithNoDisplayKnownThePlacementIsKept) {
    // At 200 × 100 this is below the 640 × 360 that a small window is grown to above, so the size
    // is left alone as well as the position.
    const WindowPlacement remembered{-4000, 9000, 200, 100, false};
    EXPECT_EQ(FitToDisplays(remembered, {}), remembered);
}

}  // namespace
}  // namespace engine
