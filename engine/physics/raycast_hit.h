#pragma once

#include "engine/core/vec2.h"

namespace engine {

class Collider2D;

// What a ray cast found. Positions in world metres.
struct RaycastHit {
    Collider2D* collider = nullptr;  // nullptr when nothing was hit; valid until the collider is destroyed
    Vec2 point;                      // where the ray entered the collider; the origin when it started inside
    Vec2 normal;                     // unit surface normal at `point`; against the ray when it started inside
    float distance = 0;              // metres from the origin to `point`
    float fraction = 0;              // `distance` over the distance asked for; 0 for an unbounded ray

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
