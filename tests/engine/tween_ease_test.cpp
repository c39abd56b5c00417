/*
 * Checks the easing curves by calling Evaluate directly, with no world or frames involved. One
 * table lists single curves for the end-point checks; another groups them by shape so that in, out
 * and in-out variants can be tested against each other. A last test pins selected curves to known
 * numbers, which the symmetry checks alone could not do.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {
namespace {

// The end-point tests loop over this table, so a new curve gets those checks only once it is added
// here.
const std::vector<Ease> kAllEases = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

struct Family {
    Ease in;
    Ease out;
    Ease inOut;
};

// Linear has no in, out and in-out variants, so it has no row.
const std::vector<Family> kFamilies = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(TweenEaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Equality is exact because tweens must land on their end value. The plain formula 1 -
        // 2^(-10t) for OutExpo, for example, gives about 0.99902 at t = 1.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Out of range and NaN times are clamped rather than extrapolated.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so testing t < 0 and then t > 1 would let it
        // through.
        EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(TweenEaseTest, CurvesAreContinuousAtTheirEnds) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The tolerance leaves room for steep ends: OutCirc already reaches about 0.0014 at t =
        // 1e-6.
        EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(TweenEaseTest, OutCurvesMirrorInCurvesAndInOutCurvesAreSymmetric) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(static_cast<int>(family.in));
        for (float t = 0.05f; t < 1; t += 0.05f) {
            // With InQuad and t = 0.25, the mirrored value is 1 - 0.75² = 0.4375.
            EXPECT_NEAR(Evaluate(family.out, t), 1 - Evaluate(family.in, 1 - t), 1e-5f) << "t = " << t;
            EXPECT_NEAR(Evaluate(family.inOut, t), 1 - Evaluate(family.inOut, 1 - t), 1e-5f) << "t = " << t;
        }
        // Symmetry forces f(0.5) = 1 - f(0.5), so the halves must meet at 0.5.
        EXPECT_NEAR(Evaluate(family.inOut, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(TweenEaseTest, CurvesMatchReferenceValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuart at 0.25, for example, is 8 * 0.25^4 = 0.03125.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * std::numbers::pi_v<float>)},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        // Back dips below the start before rising; Elastic overshoots the end.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
}

}  // namespace
}  // namespace engine
