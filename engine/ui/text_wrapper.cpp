/*
 * Splits UTF-8 text into lines that are views into the caller's text, so that text must outlive
 * the result. WrapLines cuts at newlines and passes each paragraph to WrapParagraph, which appends
 * to one shared list and so keeps the order. WrapParagraph fills a line word by word and turns to
 * TakeWordPrefix when not even the first word fits.
 */
#include "engine/ui/text_wrapper.h"

namespace engine {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx: 0xA9 masks to 0x80 and continues a
// character, while 0xC3 masks to 0xC0 and starts one.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The index just past the next word from `from`: spaces first, then everything up to the next space.
std::size_t NextWordEnd(std::string_view text, std::size_t from) {
    // In "ab cd" the ends are 2 and then 5; at the end of the text `from` comes back unchanged,
    // which is how WrapParagraph's loop knows to stop.
    std::size_t end = from;
    while (end < text.size() && text[end] == ' ') {
        ++end;
    }
    while (end < text.size() && text[end] != ' ') {
        ++end;
    }
    return end;
}

}  // namespace

std::vector<std::string_view> TextWrapper::WrapLines(std::string_view utf8, float maxWidth,
                                                     const LineWidth& lineWidth) {
    std::vector<std::string_view> lines;
    // Empty text gives no lines, but "a\n" gives two, "a" and an empty one.
    if (utf8.empty()) {
        return lines;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = utf8.find('\n', start);
        const std::string_view paragraph =
            utf8.substr(start, newline == std::string_view::npos ? newline : newline - start);
        WrapParagraph(paragraph, maxWidth, lineWidth, lines);
        if (newline == std::string_view::npos) {
            return lines;
        }
        start = newline + 1;
    }
}

void TextWrapper::WrapParagraph(std::string_view paragraph, float maxWidth, const LineWidth& lineWidth,
                                std::vector<std::string_view>& lines) {
    // A width of zero or less means no limit. An empty paragraph has to be added here, because the
    // loop below would add nothing and the blank line would be lost.
    if (maxWidth <= 0 || paragraph.empty() || lineWidth(paragraph) <= maxWidth) {
        lines.push_back(paragraph);
        return;
    }
    std::size_t lineStart = 0;
    while (lineStart < paragraph.size()) {
        std::size_t lineEnd = lineStart;
        // Each try measures the whole line from its start instead of adding up words. At one unit
        // per character and a width of 5, "aa bb cc" accepts "aa bb" (5), refuses all 8 and leaves
        // "cc" for the next line.
        for (std::size_t wordEnd = NextWordEnd(paragraph, lineStart); wordEnd > lineEnd;
             wordEnd = NextWordEnd(paragraph, wordEnd)) {
            if (lineWidth(paragraph.substr(lineStart, wordEnd - lineStart)) > maxWidth) {
                break;
            }
            lineEnd = wordEnd;
        }
        // Nothing fitted, so the first word is cut. On a paragraph's first line that word includes
        // any leading spaces.
        if (lineEnd == lineStart) {
            const std::string_view word =
                paragraph.substr(lineStart, NextWordEnd(paragraph, lineStart) - lineStart);
            lineEnd = lineStart + TakeWordPrefix(word, maxWidth, lineWidth).size();
        }
        lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd;
        while (lineStart < paragraph.size() && paragraph[lineStart] == ' ') {
            ++lineStart;
        }
    }
}

// Expects a word that is not empty. The prefix grows by whole characters until one overflows: at
// one unit each and a width of 3, "abcdefg" becomes "abc", "def" and "g" over three calls.
std::string_view TextWrapper::TakeWordPrefix(std::string_view word, float maxWidth,
                                             const LineWidth& lineWidth) {
    // At least one character, so a line narrower than any character still makes progress.
    std::size_t end = 1;
    while (end < word.size() && IsContinuationByte(word[end])) {
        ++end;
    }
    std::size_t fits = end;
    while (end < word.size()) {
        ++end;
        while (end < word.size() && IsContinuationByte(word[end])) {
            ++end;
        }
        if (lineWidth(word.substr(0, end)) > maxWidth) {
            break;
        }
        fits = end;
    }
    return word.substr(0, fits);
}

}  // namespace engine
