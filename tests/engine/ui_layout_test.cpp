/*
 * Puts layout groups, size fitters and text on small panels, runs the layout and compares the
 * rectangles with sums worked out by hand. Groups place their children and, where told to, size
 * them; a fitter sizes its own element from what its content prefers. Changes are normally picked
 * up by the next frame, so tests run one frame before reading a rectangle, except where a rebuild
 * is forced on the spot. Panels sit in the canvas's top-left corner, so a child's screen position
 * is also its offset within the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

using ui_test::ExpectRect;
using ui_test::ExpectSize;

// With the approximate measurer a 20-unit font has 11-unit characters, 6-unit spaces and 24-unit lines.
constexpr float kFont = 20;

class LayoutTest : public ::testing::Test {
  protected:
    // The canvas comes from the harness's world, so the harness must stay declared before it.
    LayoutTest() : canvas(ui_test::MakeCanvas(world())) {}

    World& world() { return harness.world(); }

    // An element pinned to the canvas's top-left corner (so its screen rectangle starts at 0, 0).
    RectTransform* MakePanel(Vec2 size) { return ui_test::MakeTopLeft(canvas, {}, size, "Panel"); }

    // The child starts in the middle of its parent, so a group that failed to place it would show
    // in the rectangles.
    RectTransform* MakeChild(RectTransform* parent, Vec2 size) {
        return ui_test::MakeElement(&parent->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size,
                                    "Child");
    }

    Harness harness;
    GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingAndSpacing) {
    RectTransform* row = MakePanel({400, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    // The first value is the left padding and the third the top, as the positions below show.
    group->padding = {10, 0, 5, 0};
    group->spacing = 8;
    RectTransform* a = MakeChild(row, {50, 30});
    RectTransform* b = MakeChild(row, {70, 30});
    RectTransform* c = MakeChild(row, {40, 30});
    harness.Frames(1);
    ExpectRect(a->ScreenRectangle(), {10, 5, 50, 30});
    // 10 + 50 + 8 = 68, and for the next child 68 + 70 + 8 = 146.
    ExpectRect(b->ScreenRectangle(), {68, 5, 70, 30});
    ExpectRect(c->ScreenRectangle(), {146, 5, 40, 30});

    // Centred: the block of 176 units (plus the 10 of padding) sits in the middle of the 400.
    group->childAlignment = TextAlign::Center;
    harness.Frames(1);
    // Across, 400 - 10 - 176 leaves 214, and half of that after the padding is 10 + 107 = 117.
    // Down, 100 - 5 - 30 leaves 65, which gives 5 + 32.5 = 37.5.
    ExpectRect(a->ScreenRectangle(), {117, 37.5f, 50, 30});
    ExpectRect(c->ScreenRectangle(), {253, 37.5f, 40, 30});
}

TEST_F(LayoutTest, VerticalGroupControllingSizesStretchesWidthAndUsesPreferredHeights) {
    RectTransform* column = MakePanel({300, 400});
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 5;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    // The 1 × 1 size is a placeholder that the group overwrites, since it controls both width and
    // height.
    RectTransform* first = MakeChild(column, {1, 1});
    first->gameObject().AddComponent<LayoutElement>()->preferredHeight = 40;
    RectTransform* second = MakeChild(column, {1, 1});
    second->gameObject().AddComponent<LayoutElement>()->preferredHeight = 60;
    harness.Frames(1);
    // The width is 300 less 10 of padding on each side. The height stays at the preferred 40
    // although the column has room to spare.
    ExpectRect(first->ScreenRectangle(), {10, 10, 280, 40});
    // Starts at 10 + 40 + 5 = 55, below the first child and the spacing.
    ExpectRect(second->ScreenRectangle(), {10, 55, 280, 60});
}

TEST_F(LayoutTest, FlexibleChildrenShareTheSpaceLeft) {
    RectTransform* row = MakePanel({300, 50});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    RectTransform* fixed = MakeChild(row, {0, 50});
    fixed->gameObject().AddComponent<LayoutElement>()->preferredWidth = 100;
    RectTransform* one = MakeChild(row, {0, 50});
    one->gameObject().AddComponent<LayoutElement>()->flexibleWidth = 1;
    RectTransform* three = MakeChild(row, {0, 50});
    three->gameObject().AddComponent<LayoutElement>()->flexibleWidth = 3;
    harness.Frames(1);
    // The fixed child takes 100 of the 300. The 200 left are split 1 to 3, giving 50 and 150, so
    // the last child starts at 100 + 50 = 150.
    EXPECT_NEAR(fixed->Size().x, 100, 0.01f);
    EXPECT_NEAR(one->Size().x, 50, 0.01f);
    EXPECT_NEAR(three->Size().x, 150, 0.01f);
    EXPECT_NEAR(three->ScreenRectangle().x, 150, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsOfCellsAndFitsItsContent) {
    RectTransform* grid = MakePanel({10, 10});
    auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 50};
    group->spacing = {10, 10};
    // With the column count fixed, the rows do not depend on the panel's starting width of 10,
    // which would not hold even one cell.
    group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group->constraintCount = 3;
    auto* fitter = grid->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(MakeChild(grid, {1, 1}));
    }
    harness.Frames(1);
    // Three columns take 3 × 100 + 2 × 10 = 320. Five cells need two rows, so the height is 2 × 50
    // + 10 = 110.
    ExpectSize(grid->Size(), {320, 110});
    const ScreenRect expected[] = {
        {0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 60, 100, 50}, {110, 60, 100, 50}};
    for (int i = 0; i < 5; ++i) {
        // Adds the cell's index to any failure message from the shared check.
        SCOPED_TRACE(i);
        ExpectRect(cells[i]->ScreenRectangle(), expected[i]);
    }
}

TEST_F(LayoutTest, FlexibleGridTakesAsManyColumnsAsFit) {
    RectTransform* grid = MakePanel({350, 300});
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
    // A fourth column would need 460 units, so this cell starts the second row. With no vertical
    // spacing that row is at y 100.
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
    // Five characters of 11 units make 55, on one line of 24.
    ExpectSize(label->Size(), {55, 24});

    text->SetText("Hello there");
    harness.Frames(1);
    // Ten letters and one space: 10 × 11 + 6 = 116.
    ExpectSize(label->Size(), {116, 24});
}

TEST_F(LayoutTest, WrappedTextGrowsDownAtAFixedWidth) {
    RectTransform* label = MakePanel({100, 10});
    label->gameObject().AddComponent<Text>("aaaa bbbb cccc", kFont);
    // Just the height is fitted, so the width stays at 100 and forces the text to wrap.
    label->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    harness.Frames(1);
    // "aaaa bbbb" is 8 × 11 + 6 = 94 wide and fits in 100; with "cccc" it would be 144. Two lines
    // of 24 make 48.
    ExpectSize(label->Size(), {100, 48});  // "aaaa bbbb" / "cccc"
}

TEST_F(LayoutTest, ForcedRebuildShowsNewSizesInTheSameFrame) {
    RectTransform* panel = MakePanel({200, 10});
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    // Lets the group set the line's height from its text; the line itself is created with a height
    // of 0.
    group->childControlHeight = true;
    panel->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* line = MakeChild(panel, {200, 0});
    auto* text = line->gameObject().AddComponent<Text>("One", kFont);
    harness.Frames(1);
    EXPECT_NEAR(panel->Size().y, 24, 0.01f);

    text->SetText("One\nTwo\nThree");
    // As a notice panel refreshes: each child, then the panel itself.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*line);
    // The panel's height comes from the line's, so the panel goes last.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Three lines of 24, with no frame run since the text changed.
    EXPECT_NEAR(panel->Size().y, 72, 0.01f);
}

TEST_F(LayoutTest, GroupsNoticeChildrenShownHiddenAddedAndIgnored) {
    RectTransform* column = MakePanel({100, 10});
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    column->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    MakeChild(column, {100, 30});
    RectTransform* middle = MakeChild(column, {100, 30});
    harness.Frames(1);
    // The children keep their own heights here: 30 + 10 + 30 = 70.
    EXPECT_NEAR(column->Size().y, 70, 0.01f);

    middle->gameObject().SetActive(false);
    harness.Frames(1);
    // A hidden child gives up its spacing as well as its height, or this would be 40.
    EXPECT_NEAR(column->Size().y, 30, 0.01f);

    middle->gameObject().SetActive(true);
    RectTransform* added = MakeChild(column, {100, 50});
    harness.Frames(1);
    // Three children and two gaps: 30 + 10 + 30 + 10 + 50 = 130, with the new one starting at 80.
    EXPECT_NEAR(column->Size().y, 130, 0.01f);
    EXPECT_NEAR(added->ScreenRectangle().y, 80, 0.01f);

    added->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    harness.Frames(1);
    // The ignored child is still active, but neither its 50 nor the gap before it counts any more.
    EXPECT_NEAR(column->Size().y, 70, 0.01f);
}

TEST_F(LayoutTest, NestedGroupsSettleInOnePass) {
    RectTransform* column = MakePanel({10, 10});
    column->gameObject().AddComponent<VerticalLayoutGroup>()->spacing = 4;
    auto* fitter = column->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int row = 0; row < 2; ++row) {
        // Each line starts at zero size, so the column can be right after one frame only if the
        // lines are measured before it.
        RectTransform* line = MakeChild(column, {0, 0});
        auto* rowGroup = line->gameObject().AddComponent<HorizontalLayoutGroup>();
        rowGroup->spacing = 2;
        auto* rowFitter = line->gameObject().AddComponent<ContentSizeFitter>();
        rowFitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        rowFitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        // The first row gets one cell and the second two, so the rows differ in width.
        for (int cell = 0; cell <= row; ++cell) {
            MakeChild(line, {20, 10});
        }
    }
    harness.Frames(1);
    // The wider row sets the width, 20 + 2 + 20 = 42, and the two rows with their gap set the
    // height, 10 + 4 + 10 = 24.
    ExpectSize(column->Size(), {42, 24});
}

}  // namespace
}  // namespace engine
