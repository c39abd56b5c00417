#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// A 2D vector of world units (metres) or reference pixels, depending on where it is used.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    // The unit vector in the same direction; the zero vector stays zero rather than becoming NaN.
    Vec2 Normalized() const;

    constexpr Vec2& operator+=(Vec2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr Vec2& operator*=(float scale) {
        x *= scale;
        y *= scale;
        return *this;
    }
    constexpr Vec2& operator/=(float divisor) {
        x /= divisor;
        y /= divisor;
        return *this;
    }

    // Exact comparison: positions that went through arithmetic should be compared with a tolerance.
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return a += b;
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return a -= b;
}
constexpr Vec2 operator-(Vec2 v) {
    return {-v.x, -v.y};
}
constexpr Vec2 operator*(Vec2 v, float scale) {
    return v *= scale;
}
constexpr Vec2 operator*(float scale, Vec2 v) {
    return v *= scale;
}
constexpr Vec2 operator/(Vec2 v, float divisor) {
    return v /= divisor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

inline Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 0 ? Vec2{x / length, y / length} : Vec2{};
}

// Rotates `v` counter-clockwise by `degrees`.
inline Vec2 Rotate(Vec2 v, float degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {static_cast<float>(v.x * cosine - v.y * sine), static_cast<float>(v.x * sine + v.y * cosine)};
}

// Interpolates from `a` (t = 0) to `b` (t = 1); t is clamped to [0, 1].
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace engine
