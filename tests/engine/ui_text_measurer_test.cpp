/*
 * Checks how text is broken into lines and how large it measures, first with made-up widths and
 * then with a real font. The wrapping tests pass their own width function, so the expected breaks
 * can be counted by hand. The approximate measurer uses fixed advances and allows exact numbers,
 * while the font tests compare measurements with one another because real glyph widths depend on
 * the font. The font tests are skipped where the files are absent, and the last test covers the
 * fallback without needing them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/sdl/ttf_text_measurer.h"
#include "engine/ui/approximate_text_measurer.h"
#include "engine/ui/text_wrapper.h"

namespace engine {
namespace {

// One unit per byte: easy widths to reason about.
float ByteWidth(std::string_view line) {
    // Bytes, not characters: an accented letter of two bytes counts as 2.
    return static_cast<float>(line.size());
}

struct WrapCase {
    std::string text;
    float width;
    std::vector<std::string_view> lines;
};

TEST(UiTextWrapperTest, BreaksBetweenWordsAndAtNewlines) {
    // A line may fill the width exactly: "aaaa bbbb" is 9 wide and fits in 9. Empty text gives no
    // lines, but a trailing newline gives an empty last line.
    const WrapCase cases[] = {
        {"", 10, {}},
        {"short", 10, {"short"}},
        {"short", 0, {"short"}},  // no width: no wrapping
        {"aaaa bbbb cccc", 9, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", 0, {"aaaa bbbb cccc"}},
        {"a\nb", 10, {"a", "b"}},
        {"a\n", 10, {"a", ""}},
        {"one   two", 5, {"one", "two"}},           // the blanks at the break go
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word longer than a line splits
        {"ab cdefghij", 4, {"ab", "cdef", "ghij"}},
        {"x", 0.5f, {"x"}},  // narrower than any character still makes progress
    };
    for (const WrapCase& wrap : cases) {
        EXPECT_EQ(TextWrapper::WrapLines(wrap.text, wrap.width, ByteWidth), wrap.lines)
            << "'" << wrap.text << "' at " << wrap.width;
    }
}

TEST(UiTextWrapperTest, NeverSplitsInsideACharacter) {
    // Kept in a named string because the returned views do not own their characters.
    const std::string text = "ééé";  // two bytes each
    // Three units hold one letter and half of the next. A cut by bytes alone would leave broken
    // UTF-8, so each letter gets its own line.
    EXPECT_EQ(TextWrapper::WrapLines(text, 3, ByteWidth), (std::vector<std::string_view>{"é", "é", "é"}));
}

TEST(UiApproximateTextMeasurerTest, UsesFixedAdvances) {
    ApproximateTextMeasurer measurer;
    // Four letters of 11 (0.55 × 20) and a blank of 6 make 50. The height is one line, 1.2 × 20 =
    // 24.
    EXPECT_NEAR(measurer.Measure("Mi ro", 20, false, 0).x, 4 * 11 + 6, 1e-3f);
    EXPECT_NEAR(measurer.Measure("Mi ro", 20, false, 0).y, 24, 1e-3f);
    // Bold letters are wider, 12 instead of 11 at this size.
    EXPECT_NEAR(measurer.Measure("Mi", 20, true, 0).x, 24, 1e-3f);
    // Emoji are squares of the line; a joined sequence is one picture.
    EXPECT_NEAR(measurer.Measure("🍜", 20, false, 0).x, 24, 1e-3f);
    // Several code points linked by a joiner count once, 24 and not 48.
    EXPECT_NEAR(measurer.Measure("🧑‍🎓", 20, false, 0).x, 24, 1e-3f);
    EXPECT_NEAR(measurer.Measure("🌶️", 20, false, 0).x, 24, 1e-3f);
    // "aaaa bbbb" takes 8 × 11 + 6 = 94 and a third word would make it 144, so there are two lines
    // of 24. The width returned is that of the widest line, not the limit of 100.
    const Vec2 wrapped = measurer.Measure("aaaa bbbb cccc", 20, false, 100);
    EXPECT_NEAR(wrapped.x, 94, 1e-3f);
    EXPECT_NEAR(wrapped.y, 48, 1e-3f);
}

class UiTtfTextMeasurerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const FontFiles files;
        if (!std::filesystem::exists(files.regular) || !std::filesystem::exists(files.bold)) {
            // A skip inside SetUp also keeps the test body from running.
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        }
    }
};

TEST_F(UiTtfTextMeasurerTest, MeasuresWithTheRealFontWithoutAWindow) {
    TtfTextMeasurer measurer;
    // Must stop the test on failure: a measurer without its font answers with the approximation,
    // and the checks below would then say nothing about the real one.
    ASSERT_TRUE(measurer.IsOpen());
    const Vec2 word = measurer.Measure("Mirot", 24, false, 0);
    const Vec2 prefix = measurer.Measure("Mi", 24, false, 0);
    EXPECT_GT(word.x, prefix.x);
    EXPECT_GT(prefix.x, 0);
    // The height follows from the font size, not from the letters in the text.
    EXPECT_FLOAT_EQ(word.y, prefix.y);
    EXPECT_GT(measurer.Measure("Mirot", 24, true, 0).x, word.x);
    // Somewhat below double, as real advances need not scale exactly with the size.
    EXPECT_GT(measurer.Measure("Mirot", 48, false, 0).x, word.x * 1.8f);
}

TEST_F(UiTtfTextMeasurerTest, WrapsLongTextToMoreLines) {
    TtfTextMeasurer measurer;
    const std::string text = "Mirot with kerupuk, cakwe, emping and a cup of tea for the next customer";
    const Vec2 oneLine = measurer.Measure(text, 24, false, 0);
    const Vec2 wrapped = measurer.Measure(text, 24, false, 200);
    EXPECT_LE(wrapped.x, 200.5f);
    EXPECT_GE(wrapped.y, 3 * oneLine.y);
    // No remainder means that the height is a whole number of lines.
    EXPECT_FLOAT_EQ(std::fmod(wrapped.y, oneLine.y), 0);
}

TEST_F(UiTtfTextMeasurerTest, EmojiTakeTheSameRoomWhateverThePicture) {
    TtfTextMeasurer measurer;
    const float bowl = measurer.Measure("🍜", 24, false, 0).x;
    // Rules out the case where the widths below agree because they are all zero.
    EXPECT_GT(bowl, 0);
    EXPECT_FLOAT_EQ(measurer.Measure("🥣", 24, false, 0).x, bowl);
    EXPECT_FLOAT_EQ(measurer.Measure("🧑‍🎓", 24, false, 0).x, bowl);
}

TEST(UiTtfTextMeasurerFallbackTest, MissingFontFallsBackToTheApproximationAndSaysSo) {
    // Has to exist before the measurer, whose constructor logs the error.
    LogCapture capture;
    FontFiles missing;
    missing.regular = "/nonexistent/Regular.ttf";
    missing.bold = "/nonexistent/Bold.ttf";
    TtfTextMeasurer measurer(missing);
    EXPECT_FALSE(measurer.IsOpen());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "/nonexistent/Regular.ttf"));
    ApproximateTextMeasurer approximate;
    // Compared exactly, since the fallback must give the very same numbers as the approximate
    // measurer.
    EXPECT_EQ(measurer.Measure("Mirot", 20, false, 0), approximate.Measure("Mirot", 20, false, 0));
}

}  // namespace
}  // namespace engine
