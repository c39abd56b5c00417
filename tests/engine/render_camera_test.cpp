/*
 * Tests how a camera turns world positions into pixels and back, and how the renderer picks its
 * main camera. The projection tests run once for each screen size in a list, one landscape and one
 * portrait. The scale comes from the screen height and the orthographic size, which is half the
 * height of the view in world units. The selection tests go through the renderer module of a
 * headless world.
 */
#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Projection is float arithmetic, so results are compared to within a thousandth of a pixel or
// world unit.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class CameraTest : public ::testing::TestWithParam<Vec2> {
  protected:
    Camera* MakeCamera(Vec2 position, std::string name = "Camera") {
        GameObject* object = harness.world().CreateObject(std::move(name));
        object->transform().SetPosition(position);
        return object->AddComponent<Camera>();
    }
    Harness harness;
};

TEST_P(CameraTest, CentreMapsToScreenCentreAndViewSpansTwiceTheOrthographicSize) {
    const Vec2 screen = GetParam();
    Camera* camera = MakeCamera({3, -2});
    ExpectNear(camera->WorldToScreen({3, -2}, screen), {screen.x / 2, screen.y / 2});
    // The top edge is orthographicSize above the centre; world y up is screen y down.
    ExpectNear(camera->WorldToScreen({3, 3}, screen), {screen.x / 2, 0});
    ExpectNear(camera->WorldToScreen({3, -7}, screen), {screen.x / 2, screen.y});
    // The view is 10 units tall with the default size of 5: 72 pixels per unit at height 720 and
    // 128 at 1280. The same scale applies across, whatever the width.
    const float pixelsPerUnit = screen.y / 10;
    ExpectNear(camera->WorldToScreen({4, -2}, screen), {screen.x / 2 + pixelsPerUnit, screen.y / 2});
}

TEST_P(CameraTest, ConversionsRoundTrip) {
    const Vec2 screen = GetParam();
    Camera* camera = MakeCamera({-1.5f, 4});
    camera->orthographicSize = 3;
    for (Vec2 world : {Vec2{0, 0}, Vec2{-1.5f, 4}, Vec2{7.25f, -3}, Vec2{-20, 11}}) {
        ExpectNear(camera->ScreenToWorld(camera->WorldToScreen(world, screen), screen), world);
    }
    for (Vec2 pixel : {Vec2{0, 0}, Vec2{screen.x, screen.y}, Vec2{12.5f, 600}}) {
        ExpectNear(camera->WorldToScreen(camera->ScreenToWorld(pixel, screen), screen), pixel);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, CameraTest, ::testing::Values(Vec2{1280, 720}, Vec2{720, 1280}));

TEST(ScreenProjectionTest, DegenerateViewsDoNotDivideByZero) {
    // With no height, a unit covers 0 pixels. Dividing by that would give infinity or NaN, so the
    // pixel maps to the centre of the view, (2, 3).
    const ScreenProjection flatScreen{{2, 3}, 5, {800, 0}};
    EXPECT_EQ(flatScreen.PixelsPerUnit(), 0);
    EXPECT_EQ(flatScreen.ScreenToWorld({10, 10}), (Vec2{2, 3}));
    // An orthographic size of 0 is the other division to avoid; the world point then lands on the
    // screen centre, (400, 300).
    const ScreenProjection noView{{2, 3}, 0, {800, 600}};
    EXPECT_EQ(noView.ScreenToWorld({10, 10}), (Vec2{2, 3}));
    EXPECT_EQ(noView.WorldToScreen({9, 9}), (Vec2{400, 300}));
}

class MainCameraTest : public ::testing::Test {
  protected:
    Camera* MakeCamera(const std::string& name) {
        return harness.world().CreateObject(name)->AddComponent<Camera>();
    }
    Renderer& renderer() { return harness.world().Module<Renderer>(); }
    Harness harness;
};

TEST_F(MainCameraTest, NoCameraDrawsBlackThroughADefaultView) {
    EXPECT_EQ(renderer().MainCamera(), nullptr);
    EXPECT_EQ(renderer().BuildDrawList({1280, 720}).clearColor, Color::Black);
    // (0, 5) on the middle of the top edge means a view centred on the origin with a half-height
    // of 5.
    ExpectNear(renderer().Projection({1280, 720}).WorldToScreen({0, 5}), {640, 0});
}

TEST_F(MainCameraTest, FirstEnabledCameraIsMainAndGivesTheClearColour) {
    Camera* first = MakeCamera("First");
    first->backgroundColor = Color::Red;
    MakeCamera("Second");
    EXPECT_EQ(renderer().MainCamera(), first);
    EXPECT_EQ(renderer().BuildDrawList({100, 100}).clearColor, Color::Red);
}

TEST_F(MainCameraTest, TaggedCameraWinsAndDisabledCamerasDoNotCount) {
    Camera* first = MakeCamera("First");
    Camera* tagged = MakeCamera("Tagged");
    // The tag beats creation order, though this camera was made second.
    tagged->gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(renderer().MainCamera(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(renderer().MainCamera(), first);
    // The tagged camera is still disabled, so with this object inactive no camera is left.
    first->gameObject().SetActive(false);
    EXPECT_EQ(renderer().MainCamera(), nullptr);
}

}  // namespace
}  // namespace engine
