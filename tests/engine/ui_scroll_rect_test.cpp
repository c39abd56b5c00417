/*
 * Drives a scroll view of buttons with simulated fingers and a mouse wheel, then checks where the
 * content went, which buttons were clicked and what was drawn. Input passed to the harness is
 * followed by a frame before the result is read. The content hangs from the view's top-left
 * corner, so its anchored y is the distance scrolled: 0 at the top and 900 - 300 = 600 at the end.
 * Screen pixels equal canvas units here, so finger distances compare directly with that offset.
 * Clicks are recorded by row name, which tells a tap from a scroll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

// A 300 × 300 view at (100, 100)–(400, 400) on the screen, scrolling a 900-unit column of nine 100-unit
// button rows.
class ScrollRectTest : public ::testing::Test {
  protected:
    ScrollRectTest() {
        GameObject* view =
            &ui_test::MakeTopLeft(ui_test::MakeCanvas(world()), {100, 100}, {300, 300}, "View")->gameObject();
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Without coasting, the content rests where the finger left it and positions can be
        // compared exactly. The inertia test turns this back on.
        scroll->inertia = false;
        content = ui_test::MakeTopLeft(view, {}, {300, 900}, "Content");
        GameObject* contentObject = &content->gameObject();
        scroll->content = content;
        for (int row = 0; row < 9; ++row) {
            const std::string name = "Row" + std::to_string(row);
            // Row n starts at screen y 100 + 100n before any scrolling, so Row0 to Row2 fill the
            // view and Row3 begins right at its lower edge, 400.
            GameObject& object =
                ui_test::MakeTopLeft(contentObject, {0, 100.0f * row}, {300, 100}, name)->gameObject();
            object.AddComponent<Image>();
            // The name is captured by value because the loop's string is gone by the time a click
            // arrives.
            object.AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        }
    }

    World& world() { return harness.world(); }

    void Drag(const std::vector<Vec2>& points) { ui_test::DragFinger(harness, points); }

    Harness harness;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::string> clicks;
};

using Clicks = std::vector<std::string>;

TEST_F(ScrollRectTest, FingerDragMovesTheContentWithTheFinger) {
    // From 350 to 150 is 200 pixels up, and the content moves by the full 200: nothing is lost to
    // the drag threshold.
    Drag({{250, 350}, {250, 300}, {250, 150}});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_TRUE(clicks.empty());  // the drag started and ended on Row2, yet it was a scroll
}

TEST_F(ScrollRectTest, DragIsClampedAtBothEnds) {
    // The finger travels 1290 pixels, far past the 600 available, and leaves the view and the
    // screen on the way. A normalized position of 0 means the bottom.
    Drag({{250, 390}, {250, 110}, {250, -900}});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);

    // 605 pixels down from 600 would end at -5, so this just crosses the upper limit.
    Drag({{250, 110}, {250, 715}});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, TapInsideClicksTheButtonUnderTheFinger) {
    // y 250 is 150 below the view's top, inside Row1, which covers 100 to 200 of the content.
    harness.Tap({250, 250});
    EXPECT_EQ(clicks, Clicks{"Row1"});

    // A wobble smaller than the drag threshold is still a tap.
    clicks.clear();
    Drag({{250, 150}, {254, 155}});
    EXPECT_EQ(clicks, Clicks{"Row0"});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, AfterScrollingATapFindsTheRowNowThere) {
    Drag({{250, 390}, {250, 190}});
    // The same point would be Row0 unscrolled. With 200 scrolled it is 50 + 200 = 250 down the
    // content, in Row2.
    harness.Tap({250, 150});
    EXPECT_EQ(clicks, Clicks{"Row2"});
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportAreClippedAndCannotBeTapped) {
    harness.Tap({250, 450});  // Row3 lies there, below the view
    EXPECT_TRUE(clicks.empty());

    const DrawList list = world().Module<Renderer>().BuildDrawList({1280, 720});
    // The view's background and the three rows in view, all cut to the view; the rest is not drawn at all.
    ASSERT_EQ(list.commands.size(), 4u);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        ASSERT_TRUE(list.commands[i].clip.has_value());
        const ScreenRect clip = *list.commands[i].clip;
        EXPECT_EQ((std::vector<float>{clip.x, clip.y, clip.w, clip.h}),
                  (std::vector<float>{100, 100, 300, 300}));
    }
}

TEST_F(ScrollRectTest, MouseWheelScrollsTheViewAndClamps) {
    harness.input().QueueScroll(-2);  // towards the user: further down the list
    harness.Frames(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 2 * scroll->scrollSensitivity);

    // Five steps back are more than the two taken, so the top limit has to hold.
    harness.input().QueueScroll(5);
    harness.Frames(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    // The scale runs from 1 at the top to 0 at the bottom, so the offset is (1 - position) × 600.
    // It applies at once, without a frame.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, InertiaCoastsAfterReleaseThenStopsInsideTheLimits) {
    scroll->inertia = true;
    // The finger moves 40 pixels in each of two frames and lifts straight away, so the view still
    // has speed at release.
    harness.FingerDown(0, {250, 390});
    harness.Frames(1);
    harness.FingerMove(0, {250, 350});
    harness.Frames(1);
    harness.FingerMove(0, {250, 310});
    harness.Frames(1);
    harness.FingerUp(0);
    harness.Frames(1);
    // Read after the release frame, so any further growth can come from coasting alone.
    const float released = content->AnchoredPosition().y;
    harness.Frames(1);
    EXPECT_GT(content->AnchoredPosition().y, released);
    harness.Seconds(10);
    // Compared exactly: the speed must reach zero and not merely become small.
    EXPECT_EQ(scroll->Velocity(), Vec2{});
    EXPECT_GE(content->AnchoredPosition().y, 0);
    EXPECT_LE(content->AnchoredPosition().y, 600);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewStaysAtItsTop) {
    // At 200 units the content is shorter than the 300-unit view, so there is no distance to
    // scroll and the 150-pixel drag must leave it in place.
    content->SetSizeDelta({300, 200});
    Drag({{250, 300}, {250, 150}});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace engine
