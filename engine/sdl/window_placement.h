#pragma once

#include <SDL.h>

#include <span>

namespace engine {

// Where the window stands on the desktop, in window points, and whether it fills its screen. The
// rectangle is the windowed one even while the window is full screen, so leaving full screen (or the next
// run) puts the window back where it was.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

// The smallest window the game's screens are laid out for, at half the view's size.
inline constexpr int kSmallestWindowWidth = 640;
inline constexpr int kSmallestWindowHeight = 360;

// A remembered placement made to fit the displays there are now (their usable areas): a window whose top
// edge lies on no display, as after a monitor was unplugged, is centred on the first display; a size is
// cut to that display and kept at least the smallest. With no display known the placement is kept.
WindowPlacement FitToDisplays(WindowPlacement remembered, std::span<const SDL_Rect> displays);

}  // namespace engine
