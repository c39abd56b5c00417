/*
 * Converts points between y-up world space and y-down pixels; both directions use the one scale
 * from PixelsPerUnit, so they undo each other whenever that scale is positive.
 */
#include "engine/render/screen_projection.h"

namespace engine {

float ScreenProjection::PixelsPerUnit() const {
    if (orthographicSize <= 0 || screenSize.y <= 0) {
        return 0;
    }
    return screenSize.y / (2 * orthographicSize);
}

Vec2 ScreenProjection::WorldToScreen(Vec2 world) const {
    const float scale = PixelsPerUnit();
    const Vec2 offset = world - cameraPosition;
    // Subtracting flips y: with a 600-pixel-high screen and orthographicSize 5 the scale is 60, so
    // a point 1 unit above the camera lands at y 240.
    return {screenSize.x / 2 + offset.x * scale, screenSize.y / 2 - offset.y * scale};
}

Vec2 ScreenProjection::ScreenToWorld(Vec2 screen) const {
    const float scale = PixelsPerUnit();
    if (scale <= 0) {
        return cameraPosition;
    }
    return {cameraPosition.x + (screen.x - screenSize.x / 2) / scale,
            cameraPosition.y - (screen.y - screenSize.y / 2) / scale};
}

}  // namespace engine
