#pragma once

#include <algorithm>
#include <concepts>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

// The arithmetic a tween needs from the values it animates. A module can make its own value type tweenable
// by declaring these two functions for it in namespace engine.
namespace engine {

// The value `t` of the way from `from` to `to`. Unlike the clamped Lerp of the core types, t may leave
// [0, 1]: overshooting curves and incremental loops extrapolate. The ends are returned exactly.
inline float Blend(float from, float to, float t) {
    if (t == 0) {
        return from;
    }
    if (t == 1) {
        return to;
    }
    return from + (to - from) * t;
}

inline Vec2 Blend(Vec2 from, Vec2 to, float t) {
    return {Blend(from.x, to.x, t), Blend(from.y, to.y, t)};
}

// Colour channels stay in [0, 1] even when the curve overshoots.
inline Color Blend(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return std::clamp(Blend(a, b, t), 0.0f, 1.0f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// `base` moved by `change`: relative tweens end at their start value plus the requested change.
inline float Sum(float base, float change) {
    return base + change;
}

inline Vec2 Sum(Vec2 base, Vec2 change) {
    return base + change;
}

inline Color Sum(Color base, Color change) {
    return {base.r + change.r, base.g + change.g, base.b + change.b, base.a + change.a};
}

template <class T>
concept Tweenable = std::copyable<T> && requires(T a, T b, float t) {
    { Blend(a, b, t) } -> std::same_as<T>;
    { Sum(a, b) } -> std::same_as<T>;
};

}  // namespace engine
