#pragma once

#include "engine/core/vec2.h"

namespace engine {

// How world units (metres, y up) map to screen pixels (origin top left, y down) for one camera and one
// screen size: the camera's position lands on the screen centre and `orthographicSize` world units span
// half the screen's height, whatever its width.
struct ScreenProjection {
    Vec2 cameraPosition;         // world units
    float orthographicSize = 5;  // half the view height, world units, > 0
    Vec2 screenSize;             // pixels

    // Pixels per world unit; 0 when the screen or the view has no height.
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    // The camera position when the projection is degenerate (no pixels per unit).
    Vec2 ScreenToWorld(Vec2 screen) const;
};

}  // namespace engine
