// The player's text size: texts grow as far as their own boxes allow, never below their own size, and the
// layout check finds texts that run out of their parents or cover each other.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/headless/harness.h"
#include "engine/ui/approximate_text_measurer.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit_check.h"
#include "engine/ui/text_sizes.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

class TextSizeTest : public ::testing::Test {
  protected:
    UiSystem& ui() { return harness.world().Module<UiSystem>(); }
    TextSizes& sizes() { return harness.world().Module<TextSizes>(); }

    Text* MakeText(GameObject* parent, Vec2 topLeft, Vec2 size, std::string text,
                   std::string name = "Label") {
        GameObject& object = ui_test::MakeTopLeft(parent, topLeft, size, std::move(name))->gameObject();
        auto* label = object.AddComponent<Text>(std::move(text), 20.0f);
        label->SetWrap(false);
        return label;
    }

    // Ten characters at the approximate measurer's 0.55 em each.
    static constexpr const char* kTenLetters = "ABCDEFGHIJ";
    static float TenLettersWide(float fontSize) {
        return 10 * ApproximateTextMeasurer::kCharacterEm * fontSize;
    }

    Harness harness;
    GameObject* canvas = ui_test::MakeCanvas(harness.world());
};

TEST_F(TextSizeTest, ATextGrowsAsFarAsItsBoxHasRoomAndNeverBelowItsOwnSize) {
    struct Case {
        float boxWidth;
        float scale;
        float shownAtLeast;
        float shownAtMost;
    };
    const Case cases[] = {
        {400, 1.5f, 30, 30},                                                          // room for all of it
        {150, 1.5f, 150 / TenLettersWide(1) - 1.2f, 150.5f / TenLettersWide(1) - 1},  // as large as fits
        {100, 1.5f, 20, 20},  // not even its own size fits: its own size
        {400, 1, 20, 20},
        {400, 0.75f, 15, 15},  // smaller is applied as it is
    };
    for (const Case& c : cases) {
        Text* text = MakeText(canvas, {0, 0}, {c.boxWidth, 100}, kTenLetters);
        ui().SetTextScale(c.scale);
        harness.Frames(1);
        EXPECT_GE(sizes().ShownFontSize(*text), c.shownAtLeast) << c.boxWidth << " at " << c.scale;
        EXPECT_LE(sizes().ShownFontSize(*text), c.shownAtMost) << c.boxWidth << " at " << c.scale;
        // Layout groups and fitters are offered the full size, so a growing layout makes the room.
        EXPECT_FLOAT_EQ(text->PreferredWidth(), TenLettersWide(20 * c.scale));
        harness.world().Destroy(&text->gameObject());
        harness.Frames(1);
    }
}

TEST_F(TextSizeTest, AWrappingTextGrowsWhileItsLinesFitTheHeight) {
    Text* text = MakeText(canvas, {0, 0}, {200, 60}, "ABCD EFGH IJKL");
    text->SetWrap(true);
    ui().SetTextScale(1.5f);
    harness.Frames(1);
    // At 30 the three words (7.2 em with their spaces) need two lines, 72 units tall; up to 200 / 7.2
    // they share one line, less the unit left for drawing at whole pixels.
    EXPECT_LE(sizes().ShownFontSize(*text), 200.5f / 7.2f - 1);
    EXPECT_GE(sizes().ShownFontSize(*text), 200.0f / 7.2f - 1.2f);
    EXPECT_LE(sizes().TextBox(*text).height, 60);
}

TEST_F(TextSizeTest, TheDrawnSizeIsTheShownSize) {
    Text* text = MakeText(canvas, {0, 0}, {400, 100}, kTenLetters);
    ui().SetTextScale(1.25f);
    DrawList list;
    ui().AppendDrawCommands(list, {1280, 720});
    const auto drawn = std::ranges::find(list.commands, DrawCommand::Kind::Text, &DrawCommand::kind);
    ASSERT_NE(drawn, list.commands.end());
    EXPECT_FLOAT_EQ(drawn->fontSize, 25);
    EXPECT_FLOAT_EQ(sizes().ShownFontSize(*text), 25);
}

TEST_F(TextSizeTest, TheTextBoxSitsWhereTheAlignmentPutsTheLines) {
    Text* text = MakeText(canvas, {0, 0}, {400, 100}, kTenLetters);
    const float width = TenLettersWide(20);
    const float height = ApproximateTextMeasurer::kLineHeightEm * 20;
    struct Case {
        TextAlign align;
        UiRect box;  // the element's space: origin at the pivot (its top-left corner), y up
    };
    const Case cases[] = {
        {TextAlign::TopLeft, {0, -height, width, height}},
        {TextAlign::Center, {(400 - width) / 2, -50 - height / 2, width, height}},
        {TextAlign::BottomRight, {400 - width, -100, width, height}},
    };
    for (const Case& c : cases) {
        text->alignment = c.align;
        const UiRect box = sizes().TextBox(*text);
        EXPECT_NEAR(box.x, c.box.x, 0.01f);
        EXPECT_NEAR(box.y, c.box.y, 0.01f);
        EXPECT_NEAR(box.width, c.box.width, 0.01f);
        EXPECT_NEAR(box.height, c.box.height, 0.01f);
    }
}

TEST_F(TextSizeTest, TheLayoutCheckFindsTextsThatRunOutOfTheirParentOrCoverASibling) {
    GameObject& card = ui_test::MakeTopLeft(canvas, {100, 100}, {300, 100}, "Card")->gameObject();
    Text* fits = MakeText(&card, {0, 0}, {300, 40}, "ABC", "Fits");
    fits->alignment = TextAlign::Left;
    // Its element overlaps Fits's, but its lines sit at the right, clear of Fits's lines.
    Text* beside = MakeText(&card, {150, 0}, {150, 40}, "XY", "Beside");
    beside->alignment = TextAlign::Right;
    harness.Frames(1);
    EXPECT_TRUE(FindTextFitProblems(harness.world()).empty());

    Text* wide = MakeText(&card, {0, 50}, {300, 40}, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJ", "Wide");
    Text* over = MakeText(&card, {0, 50}, {300, 40}, "PQR", "Over");
    MakeText(&card, {0, 50}, {300, 40}, "", "Empty");
    harness.Frames(1);
    const std::vector<TextFitProblem> problems = FindTextFitProblems(harness.world());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text, &wide->gameObject());
    EXPECT_EQ(problems[0].other, &card);
    EXPECT_FALSE(problems[0].overlap);
    EXPECT_EQ(problems[1].text, &wide->gameObject());
    EXPECT_EQ(problems[1].other, &over->gameObject());
    EXPECT_TRUE(problems[1].overlap);
    EXPECT_NE(DescribeTextFitProblem(problems[0]).find("Canvas/Card/Wide: its box"), std::string::npos)
        << DescribeTextFitProblem(problems[0]);

    wide->gameObject().SetActive(false);
    harness.Frames(1);
    EXPECT_TRUE(FindTextFitProblems(harness.world()).empty()) << "a hidden text is not on the screen";
}

}  // namespace
}  // namespace engine
