/*
 * Checks Vec2 arithmetic, normalising, rotation and interpolation. Constant expressions are
 * checked with static_assert, so a wrong result stops the build; lengths, normalising and
 * rotations are checked at run time.
 */
#include "engine/core/vec2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Allows for rounding: a rotation by 90 degrees need not give an exact 0.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(Vec2Test, ArithmeticIsComponentWise) {
    constexpr Vec2 a{1, 2};
    constexpr Vec2 b{3, -4};
    static_assert(a + b == Vec2{4, -2});
    static_assert(a - b == Vec2{-2, 6});
    static_assert(-a == Vec2{-1, -2});
    static_assert(a * 2 == Vec2{2, 4} && 2 * a == a * 2);
    static_assert(b / 2 == Vec2{1.5f, -2});
    static_assert(Dot(a, b) == -5);
    EXPECT_FLOAT_EQ(b.Length(), 5);
    // The difference is (-2, 6), and 4 + 36 = 40.
    EXPECT_FLOAT_EQ(Distance(a, b), std::sqrt(40.0f));
}

TEST(Vec2Test, NormalizedKeepsDirectionAndZeroStaysZero) {
    ExpectNear(Vec2{3, -4}.Normalized(), {0.6f, -0.8f});
    // Dividing by a zero length would give NaN, which would fail this exact comparison.
    EXPECT_EQ(Vec2{}.Normalized(), Vec2{});
}

TEST(Vec2Test, RotateIsCounterClockwiseInDegrees) {
    ExpectNear(Rotate({1, 0}, 90), {0, 1});
    ExpectNear(Rotate({1, 0}, -90), {0, -1});
    ExpectNear(Rotate({1, 2}, 180), {-1, -2});
    ExpectNear(Rotate({2, 0}, 45), {std::sqrt(2.0f), std::sqrt(2.0f)});
    ExpectNear(Rotate({1, 2}, 360), {1, 2});
}

TEST(Vec2Test, LerpClampsItsParameter) {
    constexpr Vec2 a{0, 10};
    constexpr Vec2 b{10, 20};
    static_assert(Lerp(a, b, 0.25f) == Vec2{2.5f, 12.5f});
    static_assert(Lerp(a, b, -1) == a);
    static_assert(Lerp(a, b, 2) == b);
}

}  // namespace
}  // namespace engine
