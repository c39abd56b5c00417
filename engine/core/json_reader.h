#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where and why a JSON text was refused. Line and column count from 1; the column counts bytes.
struct JsonProblem {
    std::size_t line = 1;
    std::size_t column = 1;
    std::string reason;
};

// A parsed document, or the problem that stopped the reading.
struct JsonReadResult {
    std::optional<nlohmann::json> document;
    JsonProblem problem;  // meaningful without a document

    bool Ok() const { return document.has_value(); }
};

// Deeper than this, a text from outside is refused: none of the game's files comes near it, and the
// library's writer and comparisons recurse once per level.
inline constexpr int kMaxJsonNesting = 64;

// Parses a JSON text that came from outside the program (a file, a download) and never throws: a syntax
// error, a number too large for its type, nesting deeper than `maxNesting` and trailing bytes are each a
// problem with the place where reading stopped.
JsonReadResult ReadJson(std::string_view text, int maxNesting = kMaxJsonNesting);

// The start of a value's JSON text, as a message may show it whatever the value's size: `[1,2,[3,4...`.
// Strings that are not valid UTF-8 are shown with U+FFFD.
std::string JsonStart(const nlohmann::json& value);
// Its JSON type and its start: `a list: [1,2,[3,4...`.
std::string DescribeJson(const nlohmann::json& value);

// `text` cut to at most `maxBytes` and "..." when it was longer, without splitting a UTF-8 sequence: for
// messages that name something from outside (a key, a path) whatever its length.
std::string ShortText(std::string_view text, std::size_t maxBytes);

// `text` with its control characters written as JSON writes them ("\n", "\t", "\u001b"; DEL and the C1
// controls too) and the backslash as "\\", so that a log line or a listing showing it stays one line and
// keeps its columns; bytes that are not UTF-8 become U+FFFD. Cut as ShortText cuts, after whole characters.
std::string EscapeControlCharacters(std::string_view text, std::size_t maxBytes = std::string_view::npos);
// `text` quoted for a message, `"..."`, escaped as above (its quotes too) and cut inside the quotes so that
// the whole quote takes at most `maxBytes` (at least 5).
std::string QuoteText(std::string_view text, std::size_t maxBytes);

// The integer in `value`, whatever its JSON or CBOR encoding; nullopt for anything else (fractions too,
// and unsigned numbers beyond the signed 64-bit range).
std::optional<std::int64_t> JsonInteger(const nlohmann::json& value);

}  // namespace engine
