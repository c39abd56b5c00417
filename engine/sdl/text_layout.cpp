/*
 * Breaks text into lines and positioned runs using only the widths it is handed, without touching
 * a font. LayOutText cuts the text at newlines and passes each paragraph to a LineBuilder, which
 * splits it into words, fills lines greedily and breaks words that are too wide. Words carry the
 * blanks that follow them, so a line can count those blanks when another word comes after and drop
 * them at its end. Assemble then joins a line's words back into as few runs as possible and
 * measures them again for their final positions.
 */
#include "engine/sdl/text_layout.h"

#include <algorithm>

#include "engine/sdl/text_runs.h"

namespace engine {
namespace {

// Lines may overshoot the box by this much: measurements are fractional and a word that fits exactly
// must stay on its line.
constexpr float kFitTolerance = 0.5f;

// Newlines never get here, as LayOutText has already cut at them. Other space characters, such as
// a no-break space, count as content and do not allow a line break.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t Utf8Length(char lead) {
    // char may be signed, which would make bytes from 0x80 up negative and fail the comparisons. A
    // stray continuation byte counts as length 1, so malformed text still moves forward.
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) {
        return 4;
    }
    if (byte >= 0xE0) {
        return 3;
    }
    return byte >= 0xC0 ? 2 : 1;
}

// Adds a piece to the end of a run list, joining plain text to plain text.
void AppendMerged(std::vector<TextRun>& runs, TextRun piece) {
    if (!piece.emoji && !runs.empty() && !runs.back().emoji) {
        runs.back().text += piece.text;
    } else {
        runs.push_back(std::move(piece));
    }
}

// A word: what lies between blanks (text and emoji pieces), and the blanks after it.
struct Word {
    std::vector<TextRun> pieces;
    std::string trailing;
    float width = 0;
    float trailingWidth = 0;
};

class LineBuilder {
  public:
    LineBuilder(const TextMetrics& metrics, bool wrap, float maxWidth)
        : metrics_(metrics), wrap_(wrap), maxWidth_(maxWidth) {}

    std::vector<LaidOutLine> LayOutParagraph(std::string_view paragraph) {
        std::vector<LaidOutLine> lines;
        std::vector<Word> line;
        float lineWidth = 0;
        for (Word& word : SplitWords(paragraph)) {
            // Parts are cut to the width of a full line, not to the space left on the current one.
            // The first part still goes on the current line if it fits there.
            for (Word& part :
                 wrap_&& word.width > maxWidth_ + kFitTolerance ? BreakWord(word) : std::vector<Word>{word}) {
                // The blanks after the new word are left out of the test. At maxWidth 100, after a
                // word of 40 with blanks of 5, a word of 55 just fits however many blanks follow
                // it.
                if (wrap_ && !line.empty() && lineWidth + part.width > maxWidth_ + kFitTolerance) {
                    lines.push_back(Assemble(line));
                    line.clear();
                    lineWidth = 0;
                }
                lineWidth += part.width + part.trailingWidth;
                line.push_back(std::move(part));
            }
        }
        // Runs for an empty paragraph too: SplitWords returns one empty word, which becomes a line
        // without runs, so blank lines keep their height.
        lines.push_back(Assemble(line));
        return lines;
    }

  private:
    float WidthOf(const TextRun& piece) const {
        return piece.emoji ? metrics_.emojiWidth : metrics_.textWidth(piece.text);
    }

    std::vector<Word> SplitWords(std::string_view paragraph) const {
        // Starts with one empty word so that back() is always valid. Blanks at the start of a
        // paragraph become that word's trailing blanks and so survive as indentation: "  ab" gives
        // an empty word with two blanks, then "ab".
        std::vector<Word> words(1);
        for (const TextRun& run : SplitTextRuns(paragraph)) {
            if (run.emoji) {
                AddContent(words, run);
                continue;
            }
            std::size_t at = 0;
            while (at < run.text.size()) {
                const bool blank = IsBlank(run.text[at]);
                std::size_t end = at;
                while (end < run.text.size() && IsBlank(run.text[end]) == blank) {
                    ++end;
                }
                const std::string part = run.text.substr(at, end - at);
                if (blank) {
                    words.back().trailing += part;
                } else {
                    AddContent(words, {part, false});
                }
                at = end;
            }
        }
        // Widths are taken in a second pass because pieces can still grow through merging while
        // the words are collected.
        for (Word& word : words) {
            word.width = 0;
            for (const TextRun& piece : word.pieces) {
                word.width += WidthOf(piece);
            }
            word.trailingWidth = word.trailing.empty() ? 0 : metrics_.textWidth(word.trailing);
        }
        return words;
    }

    // Content after blanks starts a new word; content that touches content joins its word.
    static void AddContent(std::vector<Word>& words, TextRun piece) {
        if (!words.back().trailing.empty()) {
            words.emplace_back();
        }
        AppendMerged(words.back().pieces, std::move(piece));
    }

    // Cuts a word too wide for a line into parts that fit, between characters (emoji stay whole); a
    // single character wider than the line gets a part of its own.
    std::vector<Word> BreakWord(const Word& word) const {
        std::vector<Word> parts(1);
        for (const TextRun& unit : CharactersOf(word)) {
            Word& part = parts.back();
            const bool joins = !unit.emoji && !part.pieces.empty() && !part.pieces.back().emoji;
            // Text that joins text is measured as a whole, since spacing between letters can make
            // it differ from the sum: if "ab" is 20 wide and "abc" is 29, the new width is
            // part.width - 20 + 29.
            const float width = joins ? part.width - WidthOf(part.pieces.back()) +
                                            metrics_.textWidth(part.pieces.back().text + unit.text)
                                      : part.width + WidthOf(unit);
            // An empty part takes its first character whatever its width, so even maxWidth 0 makes
            // progress, one character to a part.
            if (!part.pieces.empty() && width > maxWidth_ + kFitTolerance) {
                // Adding to `parts` can move its elements and leave `part` dangling, so the loop
                // goes straight on without using it again.
                parts.push_back(
                    {.pieces = {unit}, .trailing = {}, .width = WidthOf(unit), .trailingWidth = 0});
                continue;
            }
            AppendMerged(part.pieces, unit);
            part.width = width;
        }
        // The blanks belonged to the end of the whole word, so only the last part gets them.
        parts.back().trailing = word.trailing;
        parts.back().trailingWidth = word.trailingWidth;
        return parts;
    }

    // The word's pieces cut into single characters, emoji sequences whole.
    static std::vector<TextRun> CharactersOf(const Word& word) {
        std::vector<TextRun> characters;
        for (const TextRun& piece : word.pieces) {
            if (piece.emoji) {
                characters.push_back(piece);
                continue;
            }
            for (std::size_t at = 0; at < piece.text.size();) {
                // The limit handles a sequence cut short at the end of the piece. Units are single
                // code points, so a combining mark is a unit of its own.
                const std::size_t length = std::min(Utf8Length(piece.text[at]), piece.text.size() - at);
                characters.push_back({piece.text.substr(at, length), false});
                at += length;
            }
        }
        return characters;
    }

    // Merges the words of one line into runs, measured as they will be drawn.
    LaidOutLine Assemble(const std::vector<Word>& words) const {
        std::vector<TextRun> runs;
        for (std::size_t i = 0; i < words.size(); ++i) {
            for (const TextRun& piece : words[i].pieces) {
                AppendMerged(runs, piece);
            }
            // Blanks between words become part of the text, so "hello world" ends up as one run.
            // Those after the last word are left out.
            if (i + 1 < words.size() && !words[i].trailing.empty()) {
                AppendMerged(runs, {words[i].trailing, false});
            }
        }
        LaidOutLine line;
        float x = 0;
        for (TextRun& run : runs) {
            // Measured before the text is moved out of the run on the next line.
            const float width = WidthOf(run);
            line.runs.push_back({std::move(run.text), run.emoji, x, width});
            x += width;
        }
        line.width = x;
        return line;
    }

    const TextMetrics& metrics_;
    bool wrap_;
    float maxWidth_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextMetrics& metrics, bool wrap, float maxWidth) {
    TextLayout layout;
    layout.lineHeight = metrics.lineHeight;
    // A negative width is treated as 0. The builder keeps a reference to `metrics`, which outlives
    // it here.
    LineBuilder builder(metrics, wrap, std::max(maxWidth, 0.0f));
    std::size_t start = 0;
    // Ends only after the piece behind the last newline, so "a\n\nb" gives three lines, a final
    // newline adds an empty one, and empty text still gives one line.
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        for (LaidOutLine& line : builder.LayOutParagraph(paragraph)) {
            layout.width = std::max(layout.width, line.width);
            layout.lines.push_back(std::move(line));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return layout;
}

}  // namespace engine
