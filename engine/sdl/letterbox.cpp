/*
 * Scales by the tighter of the two axis ratios: an 800x600 view in a 1920x1080 window gets scale
 * 1.8 and side bars 240 wide.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vec2 window, Vec2 view) {
    // Written as a negation so that NaN sizes are caught as well.
    if (!(window.x > 0 && window.y > 0 && view.x > 0 && view.y > 0)) {
        return {};
    }
    const float scale = std::min(window.x / view.x, window.y / view.y);
    return {{(window.x - view.x * scale) / 2, (window.y - view.y * scale) / 2}, scale};
}

}  // namespace engine
