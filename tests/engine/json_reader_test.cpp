/*
 * Checks how JSON text is read and how values and texts are shown in messages. A ReadJson result
 * is followed two ways: through Ok to the parsed document, or through problem to a line, a column
 * and a reason. The display helpers are then held to byte limits, with escapes and UTF-8
 * characters kept whole at the cut. The larger tests loop over tables that pair an input with its
 * exact expected outcome.
 */
#include "engine/core/json_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReaderTest, ReadsADocument) {
    const JsonReadResult read = ReadJson("{\"a\": [1, -2, 3.5, \"x\", true, null]}");
    ASSERT_TRUE(read.Ok()) << read.problem.reason;
    EXPECT_EQ(*read.document, json::parse(R"({"a": [1, -2, 3.5, "x", true, null]})"));
}

TEST(JsonReaderTest, AcceptsNestingUpToTheLimitAndBracketsInsideTexts) {
    EXPECT_TRUE(ReadJson(Nested(kMaxJsonNesting)).Ok());
    EXPECT_TRUE(ReadJson("[\"" + std::string(100000, '[') + "\"]").Ok());
    // The limit here is 2, and the two outer brackets use it up. The string holds an escaped quote
    // followed by three brackets, so a scan that took the escaped quote for the end of the string
    // would count five levels and refuse the text.
    EXPECT_TRUE(ReadJson("[[\"\\\"[[[\"]]", 2).Ok());
}

// Every refusal names the line and column where reading stopped and a reason short enough for one line.
TEST(JsonReaderTest, RefusesHostileTextsWithThePlace) {
    // Seven opening bytes plus 1,048,576 of x and no closing quote: reading stops one past the
    // end, at column 1,048,584.
    const std::string longString = "{\"a\": \"" + std::string(1 << 20, 'x');
    // Columns count from 1. An overflowing number is placed at its last character: two spaces put
    // 1e400 in columns 3 to 7 of the second line. In the case with brackets inside a text, the
    // outer bracket is already level one, so the 64th bracket of Nested is level 65, at column 7 +
    // 64 = 71.
    const struct {
        std::string name;
        std::string text;
        std::size_t line;
        std::size_t column;
        const char* reason;
    } cases[] = {
        {"number too large", "{\"a\":\n  1e400}", 2, 7, "number overflow parsing '1e400'"},
        {"negative number too large", "[-1e400]", 1, 7, "number overflow"},
        {"nested 100,000 deep", Nested(100000), 1, kMaxJsonNesting + 1, "nested deeper than 64 levels"},
        {"nested deep after a text with brackets", "[\"[[[\"," + Nested(100), 1, 7 + kMaxJsonNesting,
         "nested deeper than 64 levels"},
        {"syntax error", "{\"a\": [1,\n 2,, 3]}", 2, 4, "unexpected ','"},
        {"empty", "", 1, 1, "unexpected end of input"},
        {"trailing bytes", "{} x", 1, 4, "expected end of input"},
        {"unterminated long text", longString, 1, longString.size() + 1, "missing closing quote"},
        {"invalid UTF-8", "[\"\xff\"]", 1, 3, "ill-formed UTF-8"},
    };
    for (const auto& c : cases) {
        const JsonReadResult read = ReadJson(c.text);
        EXPECT_FALSE(read.Ok()) << c.name;
        EXPECT_EQ(read.problem.line, c.line) << c.name;
        EXPECT_EQ(read.problem.column, c.column) << c.name;
        EXPECT_THAT(read.problem.reason, HasSubstr(c.reason)) << c.name;
        EXPECT_LT(read.problem.reason.size(), 200u) << c.name;
        // The library starts its own messages with a json.exception tag, which must not reach the
        // reason.
        EXPECT_THAT(read.problem.reason, ::testing::Not(HasSubstr("json.exception"))) << c.name;
    }
}

TEST(JsonReaderTest, ShowsTheTypeAndTheStartOfAValueWhateverItsSize) {
    // A long value is cut after 60 bytes of its JSON form, opening marks included: one quote and
    // 59 x, or a brace, a quote and 58 k. The dots come on top.
    const struct {
        std::string name;
        json value;
        std::string shown;
    } cases[] = {
        {"small", json::array({1, "two", false}), "a list: [1,\"two\",false]"},
        {"long text", std::string(100000, 'x'), "a text: \"" + std::string(59, 'x') + "..."},
        {"long key", json{{std::string(100, 'k'), 1}}, "an object: {\"" + std::string(58, 'k') + "..."},
        {"not UTF-8", "\xff", "a text: \"\xEF\xBF\xBD\""},
        {"number", 1.5, "a number: 1.5"},
        {"bytes", json::binary({1, 2, 3}), "bytes: <3 bytes>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescribeJson(c.value), c.shown) << c.name;
    }
    // Built in place: copying or comparing a value this deep would itself overflow the stack.
    json deep = json::array();
    // The pointer stays valid because each array receives a single element, so the storage holding
    // the node it points to does not grow again.
    json* innermost = &deep;
    for (int level = 0; level < 100000; ++level) {
        innermost = &innermost->emplace_back(json::array());
    }
    EXPECT_EQ(DescribeJson(deep), "a list: " + std::string(60, '[') + "...");
}

TEST(JsonReaderTest, ShortTextsAreCutWithoutSplittingACharacter) {
    EXPECT_EQ(ShortText("short", 10), "short");
    EXPECT_EQ(ShortText("0123456789", 10), "0123456789");
    EXPECT_EQ(ShortText("0123456789a", 10), "0123456789...");
    // The é fills bytes 9 and 10, so a limit of 9 falls inside it and the cut moves back to 8. The
    // dots are not counted in this limit, unlike in QuoteText.
    EXPECT_EQ(ShortText("12345678\xC3\xA9", 9), "12345678...") << "é is two bytes";
}

// A text from outside shown in a message or a listing stays one line, in its columns, within its length.
TEST(JsonReaderTest, ShownTextsEscapeControlCharactersAndStayWithinTheirLength) {
    struct Case {
        std::string text;
        std::string escaped;
        // Quotes and dots count towards the 16, which leaves 11 bytes of content once a text is
        // cut. Eight newlines need 16 bytes as escapes; five take 10 and a sixth would make 12, so
        // that result is 15 bytes long.
        std::string quoted;  // within 16 bytes
    };
    const std::vector<Case> cases = {
        {"plain", "plain", "\"plain\""},
        {"two\nlines", "two\\nlines", "\"two\\nlines\""},
        {"a\tb\rc", "a\\tb\\rc", "\"a\\tb\\rc\""},
        {"\x1b[31mred", "\\u001b[31mred", "\"\\u001b[31mr...\""},
        {"del\x7f c1\xc2\x9b", "del\\u007f c1\\u009b", "\"del\\u007f c...\""},
        {"say \"hi\" \\o/", "say \"hi\" \\\\o/", "\"say \\\"hi\\\" ...\""},
        {"bad\xff utf", "bad\xEF\xBF\xBD utf", "\"bad\xEF\xBF\xBD utf\""},
        {"\n\n\n\n\n\n\n\n", "\\n\\n\\n\\n\\n\\n\\n\\n", "\"\\n\\n\\n\\n\\n...\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped);
        EXPECT_EQ(QuoteText(c.text, 16), c.quoted);
        EXPECT_LE(QuoteText(c.text, 16).size(), 16u);
    }
    EXPECT_EQ(EscapeControlCharacters(std::string(10, '\n'), 5), "\\n\\n...") << "an escape is never split";
    // The parser quotes the last bytes it read, and a value's start is quoted, as they came.
    EXPECT_NE(ReadJson("{\"[[%%\x7f").problem.reason.find("\\u007f"), std::string::npos);
    EXPECT_EQ(JsonStart(json("del\x7f")), "\"del\\u007f\"");
}

TEST(JsonReaderTest, IntegersWhateverTheirEncoding) {
    constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(JsonInteger(json(5u)), 5);
    EXPECT_EQ(JsonInteger(json(-5)), -5);
    EXPECT_EQ(JsonInteger(json(static_cast<std::uint64_t>(kLargest))), kLargest);
    // One more than the largest signed 64-bit value has no such form, so it gives nullopt rather
    // than wrapping to a negative number.
    EXPECT_EQ(JsonInteger(json(static_cast<std::uint64_t>(kLargest) + 1)), std::nullopt);
    // A whole-valued float is still a float and a string of digits is still a string: neither is
    // converted.
    EXPECT_EQ(JsonInteger(json(2.0)), std::nullopt);
    EXPECT_EQ(JsonInteger(json("5")), std::nullopt);
}

}  // namespace
}  // namespace engine
