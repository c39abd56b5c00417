/*
 * Checks how Letterbox::Fit scales a 1280 × 720 view into windows of other shapes, and how ToView
 * and ToWindow convert points between the two. The scale is the smaller of the two side ratios,
 * and the space left over is split evenly into two bars.
 */
#include <gtest/gtest.h>

#include "engine/sdl/letterbox.h"

namespace engine {
namespace {

constexpr Vec2 kView{1280, 720};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(SdlLetterboxTest, ATallerWindowGetsBarsAboveAndBelow) {
    // The ratios are 1920 / 1280 = 1.5 and 1200 / 720 = 1.67, so 1.5 wins. The view is then 1080
    // high, and the remaining 120 makes two bars of 60.
    const Letterbox box = Letterbox::Fit({1920, 1200}, kView);
    EXPECT_FLOAT_EQ(box.scale, 1.5f);
    ExpectNear(box.offset, {0, 60}, "offset");
    ExpectNear(box.ToView({0, 60}), {0, 0}, "top-left of the view");
    ExpectNear(box.ToView({1920, 1140}), {1280, 720}, "bottom-right of the view");
    ExpectNear(box.ToView({960, 600}), {640, 360}, "centre");
    // Points on the bars fall outside the view.
    EXPECT_LT(box.ToView({960, 30}).y, 0);
    EXPECT_GT(box.ToView({960, 1170}).y, 720);
    ExpectNear(box.ToWindow(box.ToView({123, 456})), {123, 456}, "round trip");
}

TEST(SdlLetterboxTest, AWiderWindowGetsBarsLeftAndRight) {
    // Height is the limit here: the scale is 720 / 720 = 1, which leaves (2000 - 1280) / 2 = 360
    // on each side.
    const Letterbox box = Letterbox::Fit({2000, 720}, kView);
    EXPECT_FLOAT_EQ(box.scale, 1);
    ExpectNear(box.offset, {360, 0}, "offset");
    ExpectNear(box.ToView({360, 0}), {0, 0}, "top-left of the view");
}

TEST(SdlLetterboxTest, MatchingAndDegenerateWindows) {
    const Letterbox same = Letterbox::Fit(kView, kView);
    EXPECT_FLOAT_EQ(same.scale, 1);
    ExpectNear(same.offset, {0, 0}, "same size");
    const Letterbox small = Letterbox::Fit({640, 360}, kView);
    EXPECT_FLOAT_EQ(small.scale, 0.5f);
    ExpectNear(small.ToView({320, 180}), {640, 360}, "half size");
    // A minimised window has no area: nothing to divide by, so nothing moves.
    const Letterbox minimised = Letterbox::Fit({0, 0}, kView);
    EXPECT_FLOAT_EQ(minimised.scale, 1);
    ExpectNear(minimised.ToView({10, 20}), {10, 20}, "minimised");
}

}  // namespace
}  // namespace engine
