#pragma once

#include "engine/core/vec2.h"

namespace engine {

// A rectangle in canvas units with y up: (x, y) is its bottom-left corner.
struct UiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // The point at `normalized` (0..1 on each axis, 0 = left / bottom).
    constexpr Vec2 PointAt(Vec2 normalized) const {
        return {x + width * normalized.x, y + height * normalized.y};
    }

    friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
