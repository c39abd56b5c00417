// The layout check for controls and pictures: two controls a finger can reach must not share screen
// space, and a text must not cover a picture beside it; a panel over the screen hides what lies under it.
#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_overlap_check.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

class LayoutOverlapTest : public ::testing::Test {
  protected:
    GameObject& MakeButton(GameObject* parent, Vec2 topLeft, Vec2 size, std::string name) {
        GameObject& object = ui_test::MakeTopLeft(parent, topLeft, size, std::move(name))->gameObject();
        object.AddComponent<Image>(nullptr, Color::White);
        object.AddComponent<Button>();
        return object;
    }

    Harness harness;
    GameObject* canvas = ui_test::MakeCanvas(harness.world());
};

TEST_F(LayoutOverlapTest, ControlsThatShareSpaceAreFoundUnlessAPanelCoversThem) {
    GameObject& left = MakeButton(canvas, {100, 100}, {200, 80}, "Left");
    MakeButton(canvas, {320, 100}, {200, 80}, "Apart");
    GameObject& over = MakeButton(canvas, {250, 150}, {200, 80}, "Over");
    harness.Frames(1);
    std::vector<LayoutOverlap> found = FindLayoutOverlaps(harness.world());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].kind, LayoutOverlapKind::Controls);
    EXPECT_EQ(found[0].first, &left);
    EXPECT_EQ(found[0].second, &over);
    EXPECT_NE(DescribeLayoutOverlap(found[0]).find(
                  "Canvas/Left [100, 100, 200, 80] overlaps the control Canvas/Over"),
              std::string::npos)
        << DescribeLayoutOverlap(found[0]);

    // A panel over everything, with its own button where the others are: only its button can be reached.
    GameObject& panel = ui_test::MakeTopLeft(canvas, {0, 0}, {1280, 720}, "Panel")->gameObject();
    panel.AddComponent<Image>(nullptr, Color{0, 0, 0, 0.5f});
    MakeButton(&panel, {200, 120}, {300, 80}, "PanelButton");
    harness.Frames(1);
    EXPECT_TRUE(FindLayoutOverlaps(harness.world()).empty());
}

TEST_F(LayoutOverlapTest, ATextOverAPictureBesideItIsFoundButNotOverItsOwnBackground) {
    GameObject& button = MakeButton(canvas, {100, 100}, {120, 120}, "Item");
    GameObject& picture = ui_test::MakeTopLeft(&button, {10, 10}, {60, 60}, "Picture")->gameObject();
    picture.AddComponent<Image>(MakeEmojiSprite("🍜"));
    GameObject& stock = ui_test::MakeTopLeft(&button, {80, 80}, {40, 40}, "Stock")->gameObject();
    stock.AddComponent<Text>("6", 20.0f);
    harness.Frames(1);
    EXPECT_TRUE(FindLayoutOverlaps(harness.world()).empty()) << "the number keeps to its corner";

    stock.GetComponent<RectTransform>()->SetAnchoredPosition({40, -40});
    harness.Frames(1);
    const std::vector<LayoutOverlap> found = FindLayoutOverlaps(harness.world());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, LayoutOverlapKind::TextOnPicture);
    EXPECT_EQ(found[0].first, &stock);
    EXPECT_EQ(found[0].second, &picture);
}

// A drawn item is a picture as much as its emoji was: a stock number may not cover it either.
TEST_F(LayoutOverlapTest, ATextOverADrawnPictureBesideItIsFound) {
    GameObject& button = MakeButton(canvas, {100, 100}, {120, 120}, "Item");
    GameObject& picture = ui_test::MakeTopLeft(&button, {10, 10}, {60, 60}, "Picture")->gameObject();
    picture.AddComponent<Image>(MakeArtSprite("item-kerupuk"));
    GameObject& stock = ui_test::MakeTopLeft(&button, {30, 30}, {40, 40}, "Stock")->gameObject();
    stock.AddComponent<Text>("6", 20.0f);
    harness.Frames(1);
    const std::vector<LayoutOverlap> found = FindLayoutOverlaps(harness.world());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, LayoutOverlapKind::TextOnPicture);
    EXPECT_EQ(found[0].second, &picture);
}

}  // namespace
}  // namespace engine
