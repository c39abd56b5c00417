/*
 * A remembered window is matched to the display that holds its grip point, or to the first display
 * if none does. Its size is then limited to that display, and its position changes only when no
 * display matched.
 */
#include "engine/sdl/window_placement.h"

#include <algorithm>

namespace engine {
namespace {

// The point a player grabs to move a window: a little inside the middle of its top edge.
bool TopEdgeOn(const WindowPlacement& placement, const SDL_Rect& display) {
    const SDL_Point grip{placement.x + placement.width / 2, placement.y + 8};
    return SDL_PointInRect(&grip, &display) == SDL_TRUE;
}

}  // namespace

WindowPlacement FitToDisplays(WindowPlacement remembered, std::span<const SDL_Rect> displays) {
    if (displays.empty()) {
        return remembered;
    }
    const auto home = std::ranges::find_if(
        displays, [&remembered](const SDL_Rect& display) { return TopEdgeOn(remembered, display); });
    const SDL_Rect& display = home != displays.end() ? *home : displays.front();
    // The upper bound is raised to the minimum because clamp needs ordered bounds: a display 600
    // wide gives 640 to 640.
    remembered.width =
        std::clamp(remembered.width, kSmallestWindowWidth, std::max(kSmallestWindowWidth, display.w));
    remembered.height =
        std::clamp(remembered.height, kSmallestWindowHeight, std::max(kSmallestWindowHeight, display.h));
    if (home == displays.end()) {
        // Centring uses the size already limited above.
        remembered.x = display.x + (display.w - remembered.width) / 2;
        remembered.y = display.y + (display.h - remembered.height) / 2;
    }
    return remembered;
}

}  // namespace engine
