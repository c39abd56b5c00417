/*
 * Checks that anchors, pivots, offsets and local transforms turn into the right screen rectangles.
 * Each test starts from a new harness holding one screen-space canvas, hangs elements below it and
 * compares the results with pixel positions worked out by hand. Elements are placed in canvas
 * units with y up, while screen results are in pixels with y down from the top, so most expected
 * values contain a flip. Tests that leave the screen size alone count on 1280 × 720, where one
 * unit is one pixel. Results are read straight after a change, without running a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/headless/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

using ui_test::ExpectRect;
using ui_test::MakeCanvas;
using ui_test::MakeElement;

class RectTransformTest : public ::testing::Test {
  protected:
    RectTransformTest() : canvasObject(MakeCanvas(world())), canvas(canvasObject->GetComponent<Canvas>()) {}

    World& world() { return harness.world(); }
    UiSystem& ui() { return world().Module<UiSystem>(); }

    // Must stay declared before the two pointers: members are initialised in declaration order,
    // and the constructor's initialisers reach the world through the harness and then the canvas
    // through its object.
    Harness harness;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// Both rectangles are in screen pixels, with x and y naming the top-left corner and y growing
// downwards.
struct ScreenCase {
    Vec2 screen;
    ScreenRect topRightBadge;  // anchored and pivoted top right, 10 × 20 in from the corner
    ScreenRect bottomBar;      // stretched along the bottom, 20 in from each side, 10 up
};

TEST_F(RectTransformTest, AnchorsAndPivotsFollowTheScreenWhenMatchingHeight) {
    // With both anchors in the corner the size is fixed. On a 1280-unit canvas the right edge is
    // at 1280 - 10 = 1270, so the left edge is at 1070.
    RectTransform* badge = MakeElement(canvasObject, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 50});
    // The anchors span the full width, so -40 is added to it: 1280 - 40 = 1240 units, centred by
    // the pivot. The top edge is 720 - 10 - 100 = 610 from the top.
    RectTransform* bar = MakeElement(canvasObject, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 100});
    // The scale is the screen height over 720. At 2400 × 1080 it is 1.5 and the canvas is 2400 /
    // 1.5 = 1600 units wide, which puts the badge at (1600 - 10 - 200) × 1.5 = 2085.
    const ScreenCase cases[] = {
        {{1280, 720}, {1070, 20, 200, 50}, {20, 610, 1240, 100}},
        // Same aspect, 1.5 times bigger: everything scales.
        {{1920, 1080}, {1605, 30, 300, 75}, {30, 915, 1860, 150}},
        // Wider: still 720 units tall, the extra width goes to the canvas (1600 units wide).
        {{2400, 1080}, {2085, 30, 300, 75}, {30, 915, 2340, 150}},
        // Narrower (4:3): 960 units wide.
        {{960, 720}, {750, 20, 200, 50}, {20, 610, 920, 100}},
    };
    for (const ScreenCase& screenCase : cases) {
        SCOPED_TRACE(testing::Message() << screenCase.screen.x << "x" << screenCase.screen.y);
        harness.input().SetScreenSize(screenCase.screen);
        ExpectRect(badge->ScreenRectangle(), screenCase.topRightBadge);
        ExpectRect(bar->ScreenRectangle(), screenCase.bottomBar);
        // Nothing cuts the bar here, so the lookup through the UI system must agree with the
        // element's own rectangle.
        ExpectRect(*ui().ScreenRectOf(bar->gameObject()), screenCase.bottomBar);
    }
}

TEST_F(RectTransformTest, MatchingHalfWayBlendsBothAxes) {
    canvas->matchWidthOrHeight = 0.5f;
    harness.input().SetScreenSize({2400, 1080});
    // Half way is the geometric mean of the two ratios, not the average: sqrt(1.875 × 1.5) is
    // about 1.677, where the average would be 1.6875. The canvas is then about 1431 × 644 units,
    // matching the reference on neither axis.
    const float expected = std::sqrt((2400.0f / 1280) * (1080.0f / 720));
    EXPECT_NEAR(canvas->ScaleFactor(), expected, 1e-4f);
    EXPECT_NEAR(canvas->Size().x, 2400 / expected, 0.01f);
    EXPECT_NEAR(canvas->Size().y, 1080 / expected, 0.01f);

    // At 0 the height ratio drops out and the width alone decides, 2400 / 1280 = 1.875.
    canvas->matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2400.0f / 1280);
}

TEST_F(RectTransformTest, RectIsInOwnSpaceAboutThePivot) {
    RectTransform* parent = MakeElement(canvasObject, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
    // Stretched over the 400 × 200 parent with a delta of (-100, 0), the child is 300 × 200. Its
    // origin is the pivot, so the left edge lies at -0.25 × 300 = -75 and the bottom at -0.5 × 200
    // = -100.
    RectTransform* child = MakeElement(&parent->gameObject(), {0, 0}, {1, 1}, {0.25f, 0.5f}, {}, {-100, 0});
    EXPECT_EQ(child->Rect(), (UiRect{-75, -100, 300, 200}));
    EXPECT_EQ(child->Size(), (Vec2{300, 200}));

    // Setting a size on a stretched element is stored as the difference from the anchored area:
    // 120 - 400 = -280 and 80 - 200 = -120.
    child->SetSize({120, 80});
    EXPECT_EQ(child->SizeDelta(), (Vec2{-280, -120}));
    EXPECT_EQ(child->Size(), (Vec2{120, 80}));
}

TEST_F(RectTransformTest, ScreenPositionIsThePivotAndCanBeSetFromTheScreen) {
    harness.input().SetScreenSize({1920, 1080});
    RectTransform* panel = MakeElement(canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {400, 300});
    RectTransform* coinTarget =
        MakeElement(&panel->gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {40, 40});
    // The target's pivot: canvas (200 + 400 - 20, 100 + 300 - 20) = (580, 380), ×1.5 with y flipped.
    const Vec2 position = coinTarget->ScreenPosition();
    EXPECT_NEAR(position.x, 870, 0.01f);
    EXPECT_NEAR(position.y, 1080 - 570, 0.01f);

    coinTarget->SetScreenPosition({300, 600});
    EXPECT_NEAR(coinTarget->ScreenPosition().x, 300, 0.01f);
    EXPECT_NEAR(coinTarget->ScreenPosition().y, 600, 0.01f);
    // Screen x 300 is canvas x 200 at scale 1.5, and the anchor, the panel's right edge, is at
    // canvas x 600, so the offset becomes -400.
    EXPECT_NEAR(coinTarget->AnchoredPosition().x, 300 / 1.5f - 600, 0.01f);
}

TEST_F(RectTransformTest, WorldCornersRunFromBottomLeftClockwise) {
    RectTransform* element = MakeElement(canvasObject, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    const auto corners = element->GetWorldCorners();
    // Corners are in screen pixels, so the bottom edge has the larger y: 720 - 20 = 700, and the
    // top is 50 less.
    EXPECT_EQ(corners[0], (Vec2{10, 700}));
    EXPECT_EQ(corners[1], (Vec2{10, 650}));
    EXPECT_EQ(corners[2], (Vec2{110, 650}));
    EXPECT_EQ(corners[3], (Vec2{110, 700}));
}

TEST_F(RectTransformTest, TransformScaleAndRotationApplyAboutThePivotAndCarryChildren) {
    RectTransform* star = MakeElement(canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    RectTransform* sparkle = MakeElement(&star->gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {}, {10, 10});
    // The star doubles about its centre (640, 360). Its top-right corner moves to (740, 260), and
    // the sparkle centred there doubles as well, to 20 × 20.
    star->gameObject().transform().SetLocalScale({2, 2});
    ExpectRect(star->ScreenRectangle(), {540, 260, 200, 200});
    ExpectRect(sparkle->ScreenRectangle(), {730, 250, 20, 20});

    // The scale goes back to 1 first so that the rotation is tested alone. A positive angle turns
    // counterclockwise: the corner offset (50, 50) becomes (-50, 50), which is (590, 310) on the
    // screen.
    star->gameObject().transform().SetLocalScale({1, 1});
    star->gameObject().transform().SetLocalRotation(90);
    // The top-right corner of the star turns to its top-left.
    const Vec2 turned = sparkle->ScreenPosition();
    EXPECT_NEAR(turned.x, 590, 0.01f);
    EXPECT_NEAR(turned.y, 310, 0.01f);
}

TEST_F(RectTransformTest, ScreenRectOfNeedsAnActiveElementUnderAnEnabledCanvas) {
    RectTransform* element =
        MakeElement(canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    // Two ways to have no rectangle: this object is under the canvas but has no RectTransform, and
    // the next has one but no canvas above it.
    GameObject* plain = world().CreateObject("Plain", canvasObject);
    GameObject* stray = world().CreateObject("Stray");
    stray->AddComponent<RectTransform>();

    // Proves that the element has a rectangle to begin with, so the later empty results come from
    // the switches below.
    ASSERT_TRUE(ui().ScreenRectOf(element->gameObject()).has_value());
    EXPECT_FALSE(ui().ScreenRectOf(*plain).has_value());
    EXPECT_FALSE(ui().ScreenRectOf(*stray).has_value());

    element->gameObject().SetActive(false);
    EXPECT_FALSE(ui().ScreenRectOf(element->gameObject()).has_value());
    // Active again, so the disabled canvas is the sole reason left for an empty result.
    element->gameObject().SetActive(true);
    canvas->SetEnabled(false);
    EXPECT_FALSE(ui().ScreenRectOf(element->gameObject()).has_value());
}

TEST_F(RectTransformTest, ScreenRectOfIsCutToAnEnclosingScrollView) {
    // The view's top is at 420 + 300 = 720 units, the top of the screen, so it covers screen y 0
    // to 300.
    RectTransform* view = MakeElement(canvasObject, {0, 0}, {0, 0}, {0, 0}, {0, 420}, {300, 300});
    RectTransform* content = MakeElement(&view->gameObject(), {0, 1}, {0, 1}, {0, 1}, {}, {300, 900});
    view->gameObject().AddComponent<ScrollRect>()->content = content;
    // This one covers y 250 to 350 and keeps its upper 50 pixels. The next starts at 600, wholly
    // below the view, and yields no rectangle instead of an empty one.
    RectTransform* half = MakeElement(&content->gameObject(), {0, 1}, {0, 1}, {0, 1}, {0, -250}, {100, 100});
    RectTransform* hidden =
        MakeElement(&content->gameObject(), {0, 1}, {0, 1}, {0, 1}, {0, -600}, {100, 100});

    ExpectRect(*ui().ScreenRectOf(half->gameObject()), {0, 250, 100, 50});
    EXPECT_FALSE(ui().ScreenRectOf(hidden->gameObject()).has_value());
}

TEST_F(RectTransformTest, WorldSpaceCanvasSitsOnItsObjectThroughTheCamera) {
    GameObject* customer = world().CreateObject("Customer");
    customer->transform().SetPosition({1, 0});
    GameObject* barCanvas = world().CreateObject("Canvas", customer);
    // The centred pivot puts the middle of the canvas on the customer's position. At the scale set
    // below, 100 × 20 units become 1 × 0.2 m, or 72 × 14.4 pixels.
    barCanvas->AddComponent<RectTransform>(Vec2{}, Vec2{}, Vec2{0.5f, 0.5f}, Vec2{}, Vec2{100, 20});
    barCanvas->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
    barCanvas->transform().SetLocalScale({0.01f, 0.01f});  // 100 units = 1 m
    RectTransform* bar = MakeElement(barCanvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});

    // No camera: a 10 m tall view centred on the origin, 72 pixels per metre.
    ExpectRect(*ui().ScreenRectOf(bar->gameObject()), {640 + 72 - 36, 360 - 7.2f, 72, 14.4f});
    // Moving the parent carries the canvas along. One metre up is 72 pixels less in y, and the 36
    // and 7.2 are half the bar's size, from its centre to its corner.
    customer->transform().SetPosition({2, 1});
    ExpectRect(*ui().ScreenRectOf(bar->gameObject()), {640 + 144 - 36, 360 - 72 - 7.2f, 72, 14.4f});
}

}  // namespace
}  // namespace engine
