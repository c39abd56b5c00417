#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/vec2.h"

namespace engine {

// A 2D affine map p' = (a·x + c·y + tx, b·x + d·y + ty): the columns (a, b) and (c, d) are where the unit
// axes go. Interface elements chain these from their own space (canvas units, y up) to screen pixels
// (y down), so scale and rotation tweens on an element carry its children along.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale first, then a counter-clockwise rotation in degrees, then the translation.
    static Affine2 TranslationRotationScale(Vec2 offset, float degrees, Vec2 scale) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const auto cosine = static_cast<float>(std::cos(radians));
        const auto sine = static_cast<float>(std::sin(radians));
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, offset.x, offset.y};
    }
    // The map that sends (0, 0), (1, 0) and (0, 1) to the three given points.
    static Affine2 FromImages(Vec2 origin, Vec2 unitX, Vec2 unitY) {
        return {unitX.x - origin.x, unitX.y - origin.y, unitY.x - origin.x,
                unitY.y - origin.y, origin.x,           origin.y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse map; the zero map when this one collapses the plane (an element scaled to 0).
    Affine2 Inverse() const {
        const float det = Determinant();
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // `this` after `inner`: (this * inner).Apply(p) == this->Apply(inner.Apply(p)).
    Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // How long the unit x and y axes become.
    Vec2 AxisLengths() const { return {std::hypot(a, b), std::hypot(c, d)}; }
};

}  // namespace engine
