#pragma once

#include "engine/core/vec2.h"

namespace engine {

// Where the game's fixed-size view sits in a window of another size: scaled as large as fits, keeping its
// proportions, centred, with bars on the two sides that are left over. All in pixels.
struct Letterbox {
    Vec2 offset;      // the view's top-left corner in the window
    float scale = 1;  // window pixels per view pixel

    // The letterbox for `view` pixels shown in `window` pixels; a window with no area gives scale 1.
    static Letterbox Fit(Vec2 window, Vec2 view);

    // A window point in view pixels (points on the bars fall outside 0..view).
    Vec2 ToView(Vec2 windowPoint) const { return (windowPoint - offset) / scale; }
    Vec2 ToWindow(Vec2 viewPoint) const { return viewPoint * scale + offset; }
};

}  // namespace engine
