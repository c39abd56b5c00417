/*
 * Checks the sizes and positions that layout groups and content size fitters give their children
 * and themselves. A test builds a panel at the canvas's top-left corner, adds layout components
 * and children, runs one frame so that the layout is worked out, then compares rectangles to
 * within 0.01. Because the panel starts at 0, 0, screen positions equal offsets inside it. Text
 * widths come from the approximate measurer, so the expected numbers can be worked out by hand
 * from character counts. After a change a test runs another frame, except where it forces a
 * rebuild to get the new sizes at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

using ui_test::ExpectRect;
using ui_test::ExpectSize;

// With the approximate measurer a 20-unit font has 11-unit characters, 6-unit spaces and 24-unit lines.
constexpr float kFont = 20;

class LayoutTest : public ::testing::Test {
  protected:
    LayoutTest() : canvas(ui_test::MakeCanvas(world())) {}

    World& world() { return harness.world(); }

    // An element pinned to the canvas's top-left corner (so its screen rectangle starts at 0, 0).
    RectTransform* MakePanel(Vec2 size) { return ui_test::MakeTopLeft(canvas, {}, size, "Panel"); }

    // The child starts centred in its parent. That position does not matter under a layout group,
    // which places the child itself; the size counts only where the group does not control it.
    RectTransform* MakeChild(RectTransform* parent, Vec2 size) {
        return ui_test::MakeElement(&parent->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size,
                                    "Child");
    }

    // Must be declared before canvas: members are built in this order, and the constructor makes
    // the canvas in the harness's world.
    Harness harness;
    GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingAndSpacing) {
    RectTransform* row = MakePanel({400, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    // The first number moves the children right and the third moves them down, hence the expected
    // start at 10, 5.
    group->padding = {10, 0, 5, 0};
    group->spacing = 8;
    RectTransform* a = MakeChild(row, {50, 30});
    RectTransform* b = MakeChild(row, {70, 30});
    RectTransform* c = MakeChild(row, {40, 30});
    harness.Frames(1);
    ExpectRect(a->ScreenRectangle(), {10, 5, 50, 30});
    // Left edges add up from the padding: 10 + 50 + 8 = 68 for b, then 68 + 70 + 8 = 146 for c.
    // The children keep their own sizes, as the group does not control them here.
    ExpectRect(b->ScreenRectangle(), {68, 5, 70, 30});
    ExpectRect(c->ScreenRectangle(), {146, 5, 40, 30});

    // Centred: the block of 176 units (plus the 10 of padding) sits in the middle of the 400.
    group->childAlignment = TextAlign::Center;
    harness.Frames(1);
    // Across, 400 − 10 − 176 leaves 214, and half of that after the padding is 10 + 107 = 117.
    // Down, 100 − 5 − 30 leaves 65, so the top is 5 + 32.5 = 37.5.
    ExpectRect(a->ScreenRectangle(), {117, 37.5f, 50, 30});
    ExpectRect(c->ScreenRectangle(), {253, 37.5f, 40, 30});
}

TEST_F(LayoutTest, HorizontalGroupControllingSizesUsesPreferredWidthsAndStretchesHeight) {
    RectTransform* row = MakePanel({400, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 5;
    // With both sizes controlled, the 1 × 1 given to the children below is overwritten, so a
    // result near 1 would mean that the group did not take control.
    group->childControlWidth = true;
    group->childControlHeight = true;
    // Without this the children would have no reason to grow beyond the 24-unit height of their
    // text.
    group->childForceExpandHeight = true;
    RectTransform* first = MakeChild(row, {1, 1});
    first->gameObject().AddComponent<Text>("Hello", kFont);  // 5 × 11 units wide
    RectTransform* second = MakeChild(row, {1, 1});
    second->gameObject().AddComponent<Text>("Hello there", kFont);  // 10 × 11 + 6
    harness.Frames(1);
    ExpectRect(first->ScreenRectangle(), {10, 10, 55, 80});
    // The second starts at 10 + 55 + 5 = 70. The height is the row's 100 less 10 of padding above
    // and below.
    ExpectRect(second->ScreenRectangle(), {70, 10, 116, 80});
}

// A nested row whose children are forced to expand is as flexible as it has children: here one share
// against three of the 245 units the text leaves.
TEST_F(LayoutTest, FlexibleChildrenShareTheSpaceLeft) {
    RectTransform* row = MakePanel({300, 50});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    // Needed for any sharing: the children are made 0 wide and get their width from the group.
    group->childControlWidth = true;
    RectTransform* fixed = MakeChild(row, {0, 50});
    fixed->gameObject().AddComponent<Text>("Hello", kFont);
    // Builds a nested row that counts for as many shares as it has children. Those children are 0
    // wide, so the nested row asks for no width itself and what it gets is purely its share.
    const auto flexibleRow = [&](int shares) {
        RectTransform* nested = MakeChild(row, {0, 50});
        nested->gameObject().AddComponent<HorizontalLayoutGroup>()->childForceExpandWidth = true;
        for (int k = 0; k < shares; ++k) {
            MakeChild(nested, {0, 50});
        }
        return nested;
    };
    RectTransform* one = flexibleRow(1);
    RectTransform* three = flexibleRow(3);
    harness.Frames(1);
    EXPECT_NEAR(fixed->Size().x, 55, 0.01f);
    // 300 − 55 leaves 245 for four shares of 61.25. The second nested row takes three, 183.75, and
    // starts at 55 + 61.25 = 116.25.
    EXPECT_NEAR(one->Size().x, 61.25f, 0.01f);
    EXPECT_NEAR(three->Size().x, 183.75f, 0.01f);
    EXPECT_NEAR(three->ScreenRectangle().x, 116.25f, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsOfCellsAndFitsItsContent) {
    RectTransform* grid = MakePanel({10, 10});
    auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 50};
    group->spacing = {10, 10};
    group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group->constraintCount = 3;
    // The fitter resizes the grid from its 10 × 10 start to what the cells need. The column count
    // is fixed, so it does not depend on that starting width.
    auto* fitter = grid->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(MakeChild(grid, {1, 1}));
    }
    harness.Frames(1);
    // Five cells in three columns make two rows: 3 × 100 + 2 × 10 = 320 wide and 2 × 50 + 10 = 110
    // high.
    ExpectSize(grid->Size(), {320, 110});
    const ScreenRect expected[] = {
        {0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 60, 100, 50}, {110, 60, 100, 50}};
    for (int i = 0; i < 5; ++i) {
        // Adds the cell's index to a failure message, which would otherwise look the same for all
        // five.
        SCOPED_TRACE(i);
        ExpectRect(cells[i]->ScreenRectangle(), expected[i]);
    }
}

TEST_F(LayoutTest, FlexibleGridTakesAsManyColumnsAsFit) {
    RectTransform* grid = MakePanel({350, 300});
    // No constraint is set, so the number of columns follows from the width of the grid.
    auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 100};
    group->spacing = {20, 0};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(MakeChild(grid, {1, 1}));
    }
    harness.Frames(1);
    // 100 + 20 + 100 + 20 + 100 = 340 fits in 350: three columns.
    EXPECT_NEAR(cells[2]->ScreenRectangle().x, 240, 0.01f);
    // A fourth column would need 340 + 20 + 100 = 460, so this cell wraps to the left edge. With
    // no vertical spacing its row starts at exactly 100.
    EXPECT_NEAR(cells[3]->ScreenRectangle().x, 0, 0.01f);
    EXPECT_NEAR(cells[3]->ScreenRectangle().y, 100, 0.01f);
}

TEST_F(LayoutTest, FitterFollowsItsTextFromFrameToFrame) {
    RectTransform* label = MakePanel({10, 10});
    auto* text = label->gameObject().AddComponent<Text>("Hello", kFont);
    auto* fitter = label->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    harness.Frames(1);
    ExpectSize(label->Size(), {55, 24});

    // Changing the text is enough: the test does not ask for a rebuild, and the next frame must
    // pick up the new width of 10 × 11 + 6 = 116.
    text->SetText("Hello there");
    harness.Frames(1);
    ExpectSize(label->Size(), {116, 24});
}

TEST_F(LayoutTest, WrappedTextGrowsDownAtAFixedWidth) {
    RectTransform* label = MakePanel({100, 10});
    label->gameObject().AddComponent<Text>("aaaa bbbb cccc", kFont);
    // Fitting the height alone keeps the width at 100, which is what makes the text wrap. "aaaa
    // bbbb" takes 8 × 11 + 6 = 94 and fits; with " cccc" it would take 144.
    label->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    harness.Frames(1);
    ExpectSize(label->Size(), {100, 48});  // "aaaa bbbb" / "cccc"
}

TEST_F(LayoutTest, ForcedRebuildShowsNewSizesInTheSameFrame) {
    RectTransform* panel = MakePanel({10, 30});
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    panel->gameObject().AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* line = MakeChild(panel, {0, 30});
    auto* text = line->gameObject().AddComponent<Text>("One", kFont);
    harness.Frames(1);
    // Three letters of 11 units.
    EXPECT_NEAR(panel->Size().x, 33, 0.01f);

    text->SetText("One Two Three");
    // As a notice panel refreshes: each child, then the panel itself.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*line);
    // The panel's width is built from its child's, so the child is rebuilt first. No frame runs
    // between SetText and the check, which is the point of the test.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_NEAR(panel->Size().x, 133, 0.01f);  // 11 letters and 2 spaces
}

TEST_F(LayoutTest, GroupsNoticeChildrenShownHiddenAndAdded) {
    RectTransform* row = MakePanel({10, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    row->gameObject().AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    MakeChild(row, {30, 100});
    RectTransform* middle = MakeChild(row, {30, 100});
    harness.Frames(1);
    // Two children of 30 with one gap of 10.
    EXPECT_NEAR(row->Size().x, 70, 0.01f);

    middle->gameObject().SetActive(false);
    harness.Frames(1);
    // The hidden child's gap goes with it; otherwise this would be 40.
    EXPECT_NEAR(row->Size().x, 30, 0.01f);

    middle->gameObject().SetActive(true);
    // Showing the middle child and adding a third happen in the same frame, and one layout pass
    // must take in both.
    RectTransform* added = MakeChild(row, {50, 100});
    harness.Frames(1);
    // 30 + 10 + 30 + 10 + 50 = 130, and the new child starts after the first two and their gaps,
    // at 80.
    EXPECT_NEAR(row->Size().x, 130, 0.01f);
    EXPECT_NEAR(added->ScreenRectangle().x, 80, 0.01f);
}

TEST_F(LayoutTest, NestedGroupsSettleInOnePass) {
    RectTransform* outer = MakePanel({10, 10});
    outer->gameObject().AddComponent<HorizontalLayoutGroup>()->spacing = 4;
    auto* fitter = outer->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int row = 0; row < 2; ++row) {
        // The rows start at 0 × 0, so an outer group that measured them before they had fitted
        // themselves would see nothing but its own gap of 4.
        RectTransform* line = MakeChild(outer, {0, 0});
        auto* rowGroup = line->gameObject().AddComponent<HorizontalLayoutGroup>();
        rowGroup->spacing = 2;
        auto* rowFitter = line->gameObject().AddComponent<ContentSizeFitter>();
        rowFitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        rowFitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        // The first row gets one cell and the second two, giving widths of 20 and 20 + 2 + 20 =
        // 42.
        for (int cell = 0; cell <= row; ++cell) {
            MakeChild(line, {20, 10});
        }
    }
    // A single frame on purpose: sizes must travel from the cells through the rows to the outer
    // panel without needing a second one.
    harness.Frames(1);
    ExpectSize(outer->Size(), {66, 10});  // rows of 20 and 42 with 4 between, each 10 high
}

}  // namespace
}  // namespace engine
