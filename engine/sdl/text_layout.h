#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How wide things are in one font at one size, in pixels.
struct TextMetrics {
    std::function<float(std::string_view)> textWidth;  // plain text (no emoji), on one line
    float emojiWidth = 0;                              // every emoji picture is this wide
    float lineHeight = 0;                              // from one baseline to the next
};

// A piece of a laid-out line: plain text, or one emoji sequence.
struct LaidOutRun {
    std::string text;
    bool emoji = false;
    float x = 0;  // from the line's start, pixels
    float width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float width = 0;  // without trailing blanks
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    float lineHeight = 0;
    float width = 0;  // of the widest line

    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Lays text out in lines: '\n' always starts a line; with `wrap`, lines also break at blanks so that they
// fit `maxWidth`, and a word wider than `maxWidth` breaks between characters. Blanks at the end of a
// line are dropped, so alignment sees only what is drawn. Emoji are kept whole and count as part of the
// word they touch.
TextLayout LayOutText(std::string_view text, const TextMetrics& metrics, bool wrap, float maxWidth);

}  // namespace engine
