/*
 * Cuts UTF-8 text into plain and emoji runs whose bytes, put end to end, give the input back.
 * SplitTextRuns walks the string once with a CodePointReader: at each position EmojiStartsHere
 * peeks ahead without moving, then either one code point is passed over as plain text or
 * TakeSequenceTail takes the rest of the sequence. Runs are sliced from the original bytes by
 * offset, so malformed input comes through unchanged.
 */
#include "engine/sdl/text_runs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTextPresentation = 0xFE0E;
constexpr char32_t kEmojiPresentation = 0xFE0F;
constexpr char32_t kKeycapMark = 0x20E3;

// Both ends belong to the range, so a single character has `first` equal to `last`.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

bool InRanges(char32_t codePoint, const auto& ranges) {
    for (const CodePointRange& range : ranges) {
        if (codePoint >= range.first && codePoint <= range.last) {
            return true;
        }
    }
    return false;
}

// Drawn as emoji even without U+FE0F. The whole supplementary block is taken: the colour font has a
// picture for all of it and the text font for almost none of it.
bool HasEmojiPresentation(char32_t codePoint) {
    // The last range also holds the regional indicators and skin tone modifiers, so one standing
    // alone begins an emoji run too.
    static constexpr std::array<CodePointRange, 34> kBasicPlane{{
        {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
        {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693},   {0x26A1, 0x26A1},
        {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
        {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
        {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},   {0x274E, 0x274E},
        {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x1F000, 0x1FAFF},
    }};
    return InRanges(codePoint, kBasicPlane);
}

// Characters with a text form by default and an emoji form when U+FE0F follows.
bool HasEmojiForm(char32_t codePoint) {
    // Covers everything in kBasicPlane as well, because TakeSequenceTail tests a joined element
    // against this table alone: without 0x1F000-0x1FAFF a family sequence would end at its first
    // joiner.
    static constexpr std::array<CodePointRange, 18> kRanges{{
        {0x00A9, 0x00A9},
        {0x00AE, 0x00AE},
        {0x203C, 0x203C},
        {0x2049, 0x2049},
        {0x2122, 0x2122},
        {0x2139, 0x2139},
        {0x2194, 0x21AA},
        {0x231A, 0x23FF},
        {0x24C2, 0x24C2},
        {0x25AA, 0x25FE},
        {0x2600, 0x27BF},
        {0x2934, 0x2935},
        {0x2B05, 0x2B55},
        {0x3030, 0x3030},
        {0x303D, 0x303D},
        {0x3297, 0x3297},
        {0x3299, 0x3299},
        {0x1F000, 0x1FAFF},
    }};
    return InRanges(codePoint, kRanges);
}

bool IsKeycapBase(char32_t codePoint) {
    return (codePoint >= '0' && codePoint <= '9') || codePoint == '#' || codePoint == '*';
}

bool IsRegionalIndicator(char32_t codePoint) {
    return codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF;
}

bool IsSkinToneModifier(char32_t codePoint) {
    return codePoint >= 0x1F3FB && codePoint <= 0x1F3FF;
}

bool IsTag(char32_t codePoint) {
    return codePoint >= 0xE0020 && codePoint <= 0xE007F;
}

// One decoded code point and the bytes it took; invalid bytes decode as one byte with no code point.
struct Decoded {
    // Empty for a malformed byte, which keeps it distinct from a real U+0000.
    std::optional<char32_t> codePoint;
    std::size_t length = 1;
};

// `at` must lie inside the text, as the lead byte is read unchecked. The lead's high bits give the
// length and its low bits the top of the value; each continuation byte then adds six bits. E2 9D
// A4 starts at 2, becomes 0x9D, then 0x2764.
Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        // Only the lead byte is given up, so a good character behind a broken one survives: E2 41
        // gives one invalid byte, then 'A'.
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length};
}

// Walks the code points of a string, looking ahead where an emoji sequence needs it.
class CodePointReader {
  public:
    explicit CodePointReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    std::size_t Offset() const { return at_; }
    // `ahead` counts decoding steps, not bytes, and a malformed byte is one step. The result is
    // empty both past the end and on a malformed byte.
    std::optional<char32_t> Peek(int ahead = 0) const {
        std::size_t at = at_;
        for (int i = 0; i < ahead && at < text_.size(); ++i) {
            at += DecodeAt(text_, at).length;
        }
        return at < text_.size() ? DecodeAt(text_, at).codePoint : std::nullopt;
    }
    // Must not be called at the end. It moves at least one byte even on malformed input, which
    // guarantees that the loop in SplitTextRuns finishes.
    std::optional<char32_t> Take() {
        const Decoded decoded = DecodeAt(text_, at_);
        at_ += decoded.length;
        return decoded.codePoint;
    }
    bool TakeIf(bool (*matches)(char32_t)) {
        const auto next = Peek();
        if (next && matches(*next)) {
            Take();
            return true;
        }
        return false;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool IsEmojiPresentationSelector(char32_t codePoint) {
    return codePoint == kEmojiPresentation;
}

bool IsKeycapMark(char32_t codePoint) {
    return codePoint == kKeycapMark;
}

// Whether an emoji sequence starts at the reader's position, without moving it.
bool EmojiStartsHere(const CodePointReader& reader) {
    const auto first = reader.Peek();
    if (!first) {
        return false;
    }
    const auto second = reader.Peek(1);
    if (IsKeycapBase(*first)) {
        // '1' U+20E3 and '1' U+FE0F U+20E3 are keycaps; other digits stay text, so numbers are not
        // split. An empty optional equals no mark, so the end of the text needs no check of its
        // own.
        return second == kKeycapMark || (second == kEmojiPresentation && reader.Peek(2) == kKeycapMark);
    }
    if (second == kTextPresentation && !HasEmojiPresentation(*first)) {
        return false;
    }
    return HasEmojiPresentation(*first) || (HasEmojiForm(*first) && second == kEmojiPresentation);
}

// Takes the rest of a sequence whose base was just taken: selectors, modifiers, tags, a second regional
// indicator, and every element joined with ZWJ.
void TakeSequenceTail(CodePointReader& reader, char32_t base) {
    if (IsRegionalIndicator(base)) {
        // At most one more is taken, so four indicators in a row make two flags.
        reader.TakeIf(IsRegionalIndicator);
        return;
    }
    while (true) {
        // Each mark is optional but the order is fixed: '1' U+20E3 skips the first two steps and
        // matches the third.
        reader.TakeIf(IsEmojiPresentationSelector);
        reader.TakeIf(IsSkinToneModifier);
        reader.TakeIf(IsKeycapMark);
        while (reader.TakeIf(IsTag)) {
        }
        const auto joined = reader.Peek(1);
        // A joiner is taken only together with an emoji element after it; otherwise it is left to
        // the plain text.
        if (reader.Peek() != kZeroWidthJoiner || !joined || !HasEmojiForm(*joined)) {
            return;
        }
        reader.Take();
        reader.Take();
    }
}

}  // namespace

std::vector<TextRun> SplitTextRuns(std::string_view text) {
    std::vector<TextRun> runs;
    CodePointReader reader(text);
    std::size_t plainStart = 0;
    auto flushPlain = [&](std::size_t end) {
        if (end > plainStart) {
            runs.push_back({std::string(text.substr(plainStart, end - plainStart)), false});
        }
    };
    while (!reader.AtEnd()) {
        const std::size_t start = reader.Offset();
        if (!EmojiStartsHere(reader)) {
            reader.Take();
            continue;
        }
        flushPlain(start);
        // Holds a value, because EmojiStartsHere is true only when the first code point decoded.
        const char32_t base = *reader.Take();
        TakeSequenceTail(reader, base);
        // For "a", U+2764 U+FE0F, "b" the sequence spans bytes 1 to 7: "a" was flushed before it,
        // and "b" is flushed after the loop.
        runs.push_back({std::string(text.substr(start, reader.Offset() - start)), true});
        plainStart = reader.Offset();
    }
    flushPlain(text.size());
    return runs;
}

}  // namespace engine
