#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/text_runs.h"

namespace engine {
namespace {

TextRun Plain(std::string text) {
    return {std::move(text), false};
}

TextRun Emoji(std::string text) {
    return {std::move(text), true};
}

std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        out += (run.emoji ? "[emoji '" : "[text '") + run.text + "'] ";
    }
    return out;
}

struct SplitCase {
    std::string input;
    std::vector<TextRun> expected;
};

TEST(SdlTextRunsTest, SplitsTextAndEmojiSequences) {
    const SplitCase cases[] = {
        {"", {}},
        {"Sarvoli", {Plain("Sarvoli")}},
        {"a🍜b", {Plain("a"), Emoji("🍜"), Plain("b")}},
        {"🍜🍜", {Emoji("🍜"), Emoji("🍜")}},
        {"120 K 🪙", {Plain("120 K "), Emoji("🪙")}},
        // A family joined with ZWJ is one picture.
        {"x👨‍👩‍👧y", {Plain("x"), Emoji("👨‍👩‍👧"), Plain("y")}},
        {"🧑‍🎓", {Emoji("🧑‍🎓")}},
        // Regional indicators pair up into flags, two at a time.
        {"🇮🇩🇯🇵", {Emoji("🇮🇩"), Emoji("🇯🇵")}},
        {"🇮🇩🇯", {Emoji("🇮🇩"), Emoji("🇯")}},
        // The variation selector stays with its base.
        {"🌶️ hot", {Emoji("🌶️"), Plain(" hot")}},
        {"❤️", {Emoji("❤️")}},
        {"I ❤ it", {Plain("I ❤ it")}},
        {"❤︎", {Plain("❤︎")}},
        {"❤️‍🔥", {Emoji("❤️‍🔥")}},
        // Skin tones and keycaps.
        {"👍🏽!", {Emoji("👍🏽"), Plain("!")}},
        {"1️⃣2", {Emoji("1️⃣"), Plain("2")}},
        {"#⃣", {Emoji("#⃣")}},
        {"⭐⭐", {Emoji("⭐"), Emoji("⭐")}},
        // A joiner with nothing joinable after it ends the sequence.
        {"🍜\u200Da", {Emoji("🍜"), Plain("\u200Da")}},
        // Tag sequences (subdivision flags) are one picture.
        {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
         {Emoji("🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F")}},
        // Bytes that are not UTF-8 stay in the text rather than being lost.
        {"a\xFF🍜\xE2\x9D", {Plain("a\xFF"), Emoji("🍜"), Plain("\xE2\x9D")}},
    };
    for (const SplitCase& split : cases) {
        const std::vector<TextRun> runs = SplitTextRuns(split.input);
        EXPECT_EQ(runs, split.expected) << "'" << split.input << "' gave " << Describe(runs);
    }
}

}  // namespace
}  // namespace engine
