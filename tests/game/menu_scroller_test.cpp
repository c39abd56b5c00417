/*
 * Checks the paging of a menu strip: a move shifts its anchored x by one page width over a second,
 * while currentStep holds the page and isMoving blocks further presses. Strip builds the canvas
 * and the scroller in a headless harness; the tests then press, let time run and compare the step
 * with the position.
 */
#include "game/shop/menu_scroller.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/headless/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace sarvoli {
namespace {

namespace ui = engine::ui_builder;

// A strip resting on step n stands at -n × 720: paging right moves the content left.
constexpr float kPage = 720;

class MenuScrollerTest : public ::testing::Test {
  protected:
    MenuScroller& Strip(int pages) {
        engine::GameObject* canvas = ui::MakeCanvas(*harness.world().ActiveScene(), "Canvas");
        engine::GameObject* strip = ui::Anchored(*canvas, "Strip", {0, 0.5f}, {}, {kPage * 3, 120});
        rect = strip->GetComponent<engine::RectTransform>();
        auto* scroller = strip->AddComponent<MenuScroller>();
        // limitMove is the number of pages, so the steps run from 0 to pages - 1.
        scroller->limitMove = pages;
        scroller->gapBetweenMenu = kPage;
        harness.Frames(1);
        return *scroller;
    }
    float X() const { return rect->AnchoredPosition().x; }
    // Presses, then lets the one-second move run out.
    void MoveAndSettle(MenuScroller& scroller, std::string_view direction) {
        scroller.Move(direction);
        // The extra 0.1 s makes sure the move has ended; a press that came earlier would be
        // ignored and spoil the next check.
        harness.Seconds(MenuScroller::kMoveSeconds + 0.1);
    }

    engine::Harness harness;
    engine::RectTransform* rect = nullptr;
};

TEST_F(MenuScrollerTest, OnePageNeverMoves) {
    MenuScroller& scroller = Strip(1);
    MoveAndSettle(scroller, MenuScroller::kRight);
    MoveAndSettle(scroller, MenuScroller::kLeft);
    EXPECT_EQ(scroller.currentStep, 0);
    EXPECT_FALSE(scroller.isMoving);
    EXPECT_FLOAT_EQ(X(), 0);
}

// Of the four presses to the right only two count: steps 1 and 2, ending at -1440. The surplus
// ones are not remembered, so a single press left goes straight back to step 1 at -720.
TEST_F(MenuScrollerTest, ThreePagesTakeAtMostTwoStepsRightAndNoneLeftOfTheFirst) {
    MenuScroller& scroller = Strip(3);
    MoveAndSettle(scroller, MenuScroller::kLeft);
    EXPECT_EQ(scroller.currentStep, 0) << "the first page has nothing to its left";
    EXPECT_FLOAT_EQ(X(), 0);

    for (int press = 0; press < 4; ++press) {
        MoveAndSettle(scroller, MenuScroller::kRight);
    }
    EXPECT_EQ(scroller.currentStep, 2);
    EXPECT_FLOAT_EQ(X(), -2 * kPage);

    MoveAndSettle(scroller, MenuScroller::kLeft);
    EXPECT_EQ(scroller.currentStep, 1);
    EXPECT_FLOAT_EQ(X(), -kPage);
}

// The step changes at the press, not on arrival, so it already reads 1 halfway through. Together
// the waits last 1.1 s, just past the end of the move.
TEST_F(MenuScrollerTest, PressesDuringAMoveAreIgnored) {
    MenuScroller& scroller = Strip(3);
    scroller.Move(MenuScroller::kRight);
    harness.Seconds(0.5);
    EXPECT_TRUE(scroller.isMoving);
    scroller.Move(MenuScroller::kRight);
    scroller.Move(MenuScroller::kLeft);
    EXPECT_EQ(scroller.currentStep, 1) << "only the first press counts";

    harness.Seconds(0.6);
    EXPECT_FALSE(scroller.isMoving);
    EXPECT_FLOAT_EQ(X(), -kPage) << "the strip rests on the next page, not between two";
}

// Directions are compared whole and with their case: "Right" and "rightwards" both fail to match.
TEST_F(MenuScrollerTest, AnyOtherDirectionDoesNothing) {
    MenuScroller& scroller = Strip(3);
    for (std::string_view direction : {"Right", "up", "", "rightwards"}) {
        scroller.Move(direction);
        EXPECT_FALSE(scroller.isMoving) << direction;
    }
    EXPECT_EQ(scroller.currentStep, 0);
}

// Each key press is followed by 1.1 s, since the keys too would be ignored during a move.
TEST_F(MenuScrollerTest, ArrowKeysPageLikeTheArrowButtons) {
    MenuScroller& scroller = Strip(2);
    harness.PressKey(engine::Key::Right);
    harness.Seconds(1.1);
    EXPECT_EQ(scroller.currentStep, 1);
    EXPECT_FLOAT_EQ(X(), -kPage);

    harness.PressKey(engine::Key::Left);
    harness.Seconds(1.1);
    EXPECT_EQ(scroller.currentStep, 0);
    EXPECT_FLOAT_EQ(X(), 0);
}

}  // namespace
}  // namespace sarvoli
