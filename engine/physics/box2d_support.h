#pragma once

#include <box2d/b2_math.h>

#include <numbers>

#include "engine/core/vec2.h"

// Conversions between the engine's values and Box2D's, and the limits below which Box2D cannot build a shape.
namespace engine::box2d {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// Box2D welds polygon vertices closer than half its linear slop (0.005 m) and needs a positive area; a
// degenerate polygon silently becomes a 2 m box. Shapes smaller than the slop are therefore not built.
inline constexpr float kMinFeatureSize = b2_linearSlop;

// Whether Box2D can build a convex polygon from these vertices without welding any of them away.
bool IsBuildableConvexPolygon(const b2Vec2* vertices, int count);

}  // namespace engine::box2d
