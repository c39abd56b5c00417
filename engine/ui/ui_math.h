#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/vec2.h"

namespace engine {

// Clamps to [0, 1]; NaN (a division by a zero-sized range) becomes 0 rather than spreading.
inline float Clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// The component of `v` on `axis` (0 = x, 1 = y).
inline float AxisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

inline void SetAxis(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace engine
