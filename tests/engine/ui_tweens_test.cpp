/*
 * Drives tweens over one UI element in a headless world and checks the values they leave on its
 * components. The fixture builds a canvas with a single element that carries an Image, and each
 * test starts tweens through the world's TweenManager, then steps the harness, which is what
 * advances them. Midway values are compared only under linear easing; end values are read after
 * more than the tween's full time has run.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

class UiTweensTest : public ::testing::Test {
  protected:
    UiTweensTest() {
        rect = ui_test::MakeElement(ui_test::MakeCanvas(world()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {10, 20}, {100, 100});
        element = &rect->gameObject();
        image = element->AddComponent<Image>();
    }

    World& world() { return harness.world(); }
    TweenManager& tweens() { return world().Module<TweenManager>(); }

    // Owns the world; the three pointers below only borrow from it and are valid while the element
    // lives.
    Harness harness;
    GameObject* element = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
};

// At 30 frames per second, 15 frames reach the half-way point of a linear one-second tween.
constexpr int kHalfWay = 15;

TEST_F(UiTweensTest, ColourOfAnImageAndOfAText) {
    auto* text = world().CreateObject("Label", element)->AddComponent<Text>("120 K");
    UiTweens::ColorTo(tweens(), *image, Color::Black, 1).SetEase(Ease::Linear);
    UiTweens::ColorTo(tweens(), *text, Color::Green, 1).SetEase(Ease::Linear);
    harness.Frames(kHalfWay);
    // Both channels cross 0.5 midway: red falls from 1 to 0, green rises from 0 to 1. No start
    // colour is set, so this relies on the components' defaults.
    EXPECT_NEAR(image->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(text->color.g, 0.5f, 1e-3f);
    harness.Seconds(1);
    EXPECT_EQ(image->color, Color::Black);
    EXPECT_EQ(text->color, Color::Green);
}

TEST_F(UiTweensTest, FadesOnlyTheAlpha) {
    image->color = Color::Red;
    auto* group = element->AddComponent<CanvasGroup>();
    UiTweens::FadeTo(tweens(), *image, 0, 1);
    UiTweens::FadeTo(tweens(), *group, 0.25f, 1);
    harness.Seconds(1.1);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

TEST_F(UiTweensTest, FillAmountStaysInTheUnitRange) {
    image->SetFillAmount(0);
    UiTweens::FillAmountTo(tweens(), *image, 1, 1).SetEase(Ease::OutBack);  // overshoots past 1
    float highest = 0;
    // 35 frames outlast the one-second tween. The peak is sampled on each frame because the final
    // value alone would not reveal an overshoot.
    for (int frame = 0; frame < 35; ++frame) {
        harness.Frames(1);
        highest = std::max(highest, image->FillAmount());
    }
    EXPECT_FLOAT_EQ(highest, 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
}

TEST_F(UiTweensTest, AnchoredPositionWholeAndByAxis) {
    UiTweens::AnchorPosXTo(tweens(), *rect, 110, 1).SetEase(Ease::Linear);
    harness.Frames(kHalfWay);
    // Half of the way from the fixture's x of 10 to 110 is 60.
    EXPECT_NEAR(rect->AnchoredPosition().x, 60, 1e-3f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 20);
    harness.Seconds(1);

    UiTweens::AnchorPosYTo(tweens(), *rect, -80, 0.5f);
    harness.Seconds(0.6);
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{110, -80}));

    UiTweens::AnchorPosTo(tweens(), *rect, {0, 0}, 0.5f);
    UiTweens::SizeDeltaTo(tweens(), *rect, {300, 40}, 0.5f);
    harness.Seconds(0.6);
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(rect->SizeDelta(), (Vec2{300, 40}));
}

TEST_F(UiTweensTest, DestroyedElementEndsItsTweensQuietly) {
    Tween tween = UiTweens::AnchorPosTo(tweens(), *rect, {500, 500}, 1);
    harness.Frames(2);
    world().Destroy(element);
    harness.Frames(2);
    // Only 4 of the tween's 30 frames have run, so it cannot have ended by finishing.
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine
