/*
 * Evaluate answers times at or beyond the ends itself and passes the rest to Curve, which picks
 * one formula per Ease value. The formulas therefore only see times strictly between 0 and 1,
 * which keeps the square roots of the circular curves real. Most in-out curves are two half-size
 * pieces that meet at 0.5, so a change to one half must keep that meeting point. Work is done in
 * double and narrowed to float at the end.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
// Overshoot of the Back curves (about 10 % past the end value) and its stronger in-out variant.
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
// Periods of the Elastic curves' oscillation.
constexpr double kElasticPeriod = 2 * kPi / 3;
constexpr double kElasticInOutPeriod = 2 * kPi / 4.5;

double InPower(double t, int power) {
    return std::pow(t, power);
}

double OutPower(double t, int power) {
    // The In curve turned half round: time and result are both counted back from 1.
    return 1 - std::pow(1 - t, power);
}

double InOutPower(double t, int power) {
    // With power 2, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

double InOutSine(double t) {
    return -(std::cos(kPi * t) - 1) / 2;
}

double InOutExpo(double t) {
    // Both halves reach 2^0 at the middle, giving 1 / 2 and (2 - 1) / 2.
    return t < 0.5 ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
}

double InOutCirc(double t) {
    return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(2 - 2 * t, 2)) + 1) / 2;
}

double InBack(double t) {
    // Equals t² × (2.70158 t - 1.70158), so the result stays negative until t is about 0.63.
    return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
}

double OutBack(double t) {
    // u runs from -1 to 0, which makes this 1 - InBack(1 - t): the curve is above 1 from about t =
    // 0.37 on.
    const double u = t - 1;
    return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
}

double InOutBack(double t) {
    const double c = kBackInOutOvershoot;
    if (t < 0.5) {
        const double u = 2 * t;
        return u * u * ((c + 1) * u - c) / 2;
    }
    // u is -1 at the middle, where the bracket gives -1 + 2 and the half 0.5, the same as the
    // first branch at u = 1.
    const double u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

double InElastic(double t) {
    // The 10.75 shifts the wave by a quarter of its period of 3, so the sine is -1 at t = 1 and
    // the result is 1.
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75) * kElasticPeriod);
}

double OutElastic(double t) {
    return std::exp2(-10 * t) * std::sin((10 * t - 0.75) * kElasticPeriod) + 1;
}

double InOutElastic(double t) {
    // At t = 0.5 the sine's argument is -1.125 × 2π / 4.5 = -π / 2, so the wave is -1 and both
    // branches give 0.5.
    const double wave = std::sin((20 * t - 11.125) * kElasticInOutPeriod);
    return t < 0.5 ? -(std::exp2(20 * t - 10) * wave) / 2 : std::exp2(10 - 20 * t) * wave / 2 + 1;
}

// Four parabolic hops of shrinking height, the last ending at 1.
double OutBounce(double t) {
    // The strength is the span squared, so the first hop reaches 1 exactly at t = 1 / 2.75.
    constexpr double kStrength = 7.5625;
    constexpr double kSpan = 2.75;
    if (t < 1 / kSpan) {
        return kStrength * t * t;
    }
    if (t < 2 / kSpan) {
        // Moves t to the middle of the hop, its lowest point at 0.75. The hop's edges lie 0.5 /
        // 2.75 away and add 0.25, so neighbouring hops join at 1; the later hops work alike with
        // smaller dips.
        t -= 1.5 / kSpan;
        return kStrength * t * t + 0.75;
    }
    if (t < 2.5 / kSpan) {
        t -= 2.25 / kSpan;
        return kStrength * t * t + 0.9375;
    }
    t -= 2.625 / kSpan;
    return kStrength * t * t + 0.984375;
}

double InBounce(double t) {
    return 1 - OutBounce(1 - t);
}

double InOutBounce(double t) {
    // The first half is the bounce played backward, the second forward, each at half height; both
    // give 0.5 at the middle.
    return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

double Curve(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return InOutSine(t);
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // Reached only by a value that is no enumerator, which then runs linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The exponential and elastic formulas only approach their ends (2^-10 is not 0), so the ends are
    // pinned here: a finished tween must sit exactly on its end value.
    if (!(t > 0)) {
        // NaN fails the comparison too and ends up at the start value.
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return static_cast<float>(Curve(ease, t));
}

}  // namespace engine
