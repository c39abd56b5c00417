/*
 * Estimates text size from fixed per-character widths instead of a font. Measure lets TextWrapper
 * split the text using LineWidth, then takes the widest line by that same function, so wrapping
 * and measured width follow one rule. LineWidth decodes the UTF-8 text one code point at a time,
 * adds up ems and converts to pixels at the end.
 */
#include "engine/ui/approximate_text_measurer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/ui/text_wrapper.h"

namespace engine {

namespace {

// Decodes the code point at `index` and advances past it; an invalid byte counts as one character.
char32_t NextCodePoint(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte:
    // reads stay in bounds and the caller's loop still moves forward.
    if (length == 0 || index + length > text.size()) {
        ++index;
        return U'\uFFFD';
    }
    // The mask strips the length bits: for lead 0xE2, length 3, 0x7F >> 3 is 0x0F and leaves 0x2.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[index + i]) & 0x3F);
    }
    index += length;
    return code;
}

bool TakesNoRoom(char32_t code) {
    return code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F) || code == 0x20E3 ||
           (code >= 0x1F3FB && code <= 0x1F3FF) || (code >= 0xE0020 && code <= 0xE007F);
}

bool IsEmoji(char32_t code) {
    return code >= 0x1F000 || (code >= 0x2600 && code <= 0x27BF);
}

}  // namespace

float ApproximateTextMeasurer::LineWidth(std::string_view utf8, float pixelSize, bool bold) {
    float ems = 0;
    bool joined = false;  // an emoji after a zero-width joiner is part of the picture before it
    for (std::size_t index = 0; index < utf8.size();) {
        const char32_t code = NextCodePoint(utf8, index);
        const bool wasJoined = std::exchange(joined, code == 0x200D);
        // Skin tones also satisfy IsEmoji, so they must be skipped before widths are chosen.
        // Emoji, joiner, emoji adds 1.2 em in all, not 2.4.
        if (TakesNoRoom(code) || (wasJoined && IsEmoji(code))) {
            continue;
        }
        ems += code == U' '    ? kSpaceEm
               : IsEmoji(code) ? kLineHeightEm
               : bold          ? kBoldCharacterEm
                               : kCharacterEm;
    }
    return ems * pixelSize;
}

Vec2 ApproximateTextMeasurer::Measure(std::string_view utf8, float pixelSize, bool bold, float wrapWidth) {
    const auto lineWidth = [pixelSize, bold](std::string_view line) {
        return LineWidth(line, pixelSize, bold);
    };
    const std::vector<std::string_view> lines = TextWrapper::WrapLines(utf8, wrapWidth, lineWidth);
    float width = 0;
    for (std::string_view line : lines) {
        width = std::max(width, lineWidth(line));
    }
    return {width, static_cast<float>(lines.size()) * kLineHeightEm * pixelSize};
}

}  // namespace engine
