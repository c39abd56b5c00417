#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/text_layout.h"

namespace engine {
namespace {

// Every byte is 10 pixels wide (so a two-byte letter is 20), every emoji 25, lines 30 apart.
TextMetrics FixedMetrics() {
    TextMetrics metrics;
    metrics.textWidth = [](std::string_view text) { return 10.0f * static_cast<float>(text.size()); };
    metrics.emojiWidth = 25;
    metrics.lineHeight = 30;
    return metrics;
}

// The layout's lines as text, emoji in brackets: {"ab[🍜]c", "de"}.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const LaidOutLine& line : layout.lines) {
        std::string text;
        for (const LaidOutRun& run : line.runs) {
            text += run.emoji ? "[" + run.text + "]" : run.text;
        }
        lines.push_back(text);
    }
    return lines;
}

struct LayoutCase {
    std::string text;
    bool wrap;
    float maxWidth;
    std::vector<std::string> lines;
};

TEST(SdlTextLayoutTest, BreaksLinesWhereTheyStopFitting) {
    const LayoutCase cases[] = {
        {"", true, 100, {""}},
        {"hello world", true, 110, {"hello world"}},
        {"hello world", true, 60, {"hello", "world"}},
        {"hello world", false, 60, {"hello world"}},
        {"a b c d e f", true, 35, {"a b", "c d", "e f"}},
        // Blanks at a break are dropped, and so are blanks at the end of any line.
        {"hello   world  ", true, 60, {"hello", "world"}},
        {"ab   ", false, 0, {"ab"}},
        {"  indented", true, 200, {"  indented"}},
        // Newlines always break, and empty lines are kept.
        {"one\ntwo", false, 0, {"one", "two"}},
        {"one\n\nthree", true, 100, {"one", "", "three"}},
        {"one\n", true, 100, {"one", ""}},
        // A word wider than the box is cut between characters.
        {"abcdefghij", true, 35, {"abc", "def", "ghi", "j"}},
        {"ab abcdefgh", true, 40, {"ab", "abcd", "efgh"}},
        {"éé", true, 25, {"é", "é"}},
        // A box narrower than one character still shows every character, one per line.
        {"abc", true, 5, {"a", "b", "c"}},
        // Emoji are part of the word they touch, and whole.
        {"a🍜b c", true, 50, {"a[🍜]b", "c"}},
        {"🍜🍜🍜", true, 55, {"[🍜][🍜]", "[🍜]"}},
        {"x 👨‍👩‍👧", true, 30, {"x", "[👨‍👩‍👧]"}},
    };
    for (const LayoutCase& layout : cases) {
        EXPECT_EQ(LinesOf(LayOutText(layout.text, FixedMetrics(), layout.wrap, layout.maxWidth)),
                  layout.lines)
            << "'" << layout.text << "' in " << layout.maxWidth << (layout.wrap ? " wrapped" : " unwrapped");
    }
}

TEST(SdlTextLayoutTest, PlacesRunsAndMeasuresLines) {
    const TextLayout layout = LayOutText("ab 🍜 cd\nxyz", FixedMetrics(), true, 1000);
    ASSERT_EQ(layout.lines.size(), 2u);
    const LaidOutLine& first = layout.lines[0];
    ASSERT_EQ(first.runs.size(), 3u);
    EXPECT_EQ(first.runs[0].text, "ab ");
    EXPECT_FLOAT_EQ(first.runs[0].width, 30);
    EXPECT_TRUE(first.runs[1].emoji);
    EXPECT_FLOAT_EQ(first.runs[1].x, 30);
    EXPECT_FLOAT_EQ(first.runs[1].width, 25);
    EXPECT_EQ(first.runs[2].text, " cd");
    EXPECT_FLOAT_EQ(first.runs[2].x, 55);
    EXPECT_FLOAT_EQ(first.width, 85);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 30);
    EXPECT_FLOAT_EQ(layout.width, 85);
    EXPECT_FLOAT_EQ(layout.Height(), 60);
}

}  // namespace
}  // namespace engine
