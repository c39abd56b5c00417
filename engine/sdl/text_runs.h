#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A piece of a string drawn with one font: plain text with the text font, or exactly one emoji sequence
// (a ZWJ sequence, a flag pair, a keycap, a modifier or variation selector kept with its base) with the
// colour emoji font. The text font has no colour emoji and no font fallback, so mixed strings are split.
struct TextRun {
    std::string text;  // UTF-8
    bool emoji = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits UTF-8 text into runs in reading order. Consecutive plain characters form one run; every emoji
// sequence is a run of its own, so each is rasterised (and cached) once however it is combined. Characters
// that have a text and an emoji form (❤, ☀, digits) are emoji only when followed by U+FE0F (or a keycap
// mark); U+FE0E keeps them text. Invalid UTF-8 bytes stay in the plain text.
std::vector<TextRun> SplitTextRuns(std::string_view text);

}  // namespace engine
