#pragma once

namespace engine {

// Easing curves: how a tween's normalised time maps onto the share of the way from its start value to its
// end value. "In" curves start slowly, "Out" curves end slowly, "InOut" do both. Back and Elastic curves
// overshoot below 0 or above 1 between the ends.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased share for normalised time `t` in [0, 1] (values outside are clamped). Exactly 0 at t = 0 and
// exactly 1 at t = 1 for every curve, so a tween always lands on its start and end values.
float Evaluate(Ease ease, float t);

}  // namespace engine
