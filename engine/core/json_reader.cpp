#include "engine/core/json_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using json = nlohmann::json;

// A value in a log line is cut after this many bytes: enough to recognise it, never the whole of it.
constexpr std::size_t kShownBytes = 60;
// The parser's reason quotes what it last read, which may be a whole long string.
constexpr std::size_t kReasonBytes = 160;

// `text` cut to at most `size` bytes without splitting a UTF-8 sequence.
std::string_view CutUtf8(std::string_view text, std::size_t size) {
    if (text.size() <= size) {
        return text;
    }
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) {
        --size;
    }
    return text.substr(0, size);
}

// The parser's message without its exception tag and its own position, which ours replaces:
// "[json.exception.parse_error.101] parse error at line 2, column 4: syntax error ..." -> "syntax error ...".
std::string PlainReason(std::string_view message) {
    if (message.starts_with('[')) {
        if (const std::size_t tagEnd = message.find("] "); tagEnd != std::string_view::npos) {
            message.remove_prefix(tagEnd + 2);
        }
    }
    if (message.starts_with("parse error at line ")) {
        if (const std::size_t positionEnd = message.find(": "); positionEnd != std::string_view::npos) {
            message.remove_prefix(positionEnd + 2);
        }
    }
    // The last bytes read are quoted as they came, a DEL among them.
    return EscapeControlCharacters(message, kReasonBytes);
}

JsonProblem ProblemAt(std::string_view text, std::size_t offset, std::string reason) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return {static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1, offset - lineStart + 1,
            std::move(reason)};
}

// The offset of the bracket that opens nesting level `maxNesting` + 1, brackets inside strings aside.
std::size_t OffsetOfTooDeep(std::string_view text, int maxNesting) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        const char c = text[offset];
        if (inString) {
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxNesting) {
                return offset;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// A reading pass that builds nothing: it finds the first problem and refuses deep nesting before the
// document is built, so that only small, well-formed documents reach the library's tree.
class ProblemFinder {
  public:
    explicit ProblemFinder(int maxNesting) : maxNesting_(maxNesting) {}

    bool TooDeep() const { return tooDeep_; }
    std::size_t Position() const { return position_; }
    const std::string& Reason() const { return reason_; }

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool key(json::string_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    // `position` counts the bytes read, the one that stopped the parser included.
    bool parse_error(std::size_t position, const std::string&, const json::exception& problem) {
        position_ = position == 0 ? 0 : position - 1;
        reason_ = PlainReason(problem.what());
        return false;
    }

  private:
    bool Enter() {
        tooDeep_ = ++depth_ > maxNesting_;
        return !tooDeep_;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    int maxNesting_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::size_t position_ = 0;
    std::string reason_;
};

// The length of the UTF-8 sequence that starts `text`, or 0 when it does not start with a well-formed one
// (overlong forms, surrogates and code points above U+10FFFF are not).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondMin = lead == 0xE0 ? 0xA0 : 0x80;
        secondMax = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < secondMin || byte(1) > secondMax) {
        return 0;
    }
    for (std::size_t next = 2; next < length; ++next) {
        if ((byte(next) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// The character that starts `text` as a message shows it, and how many bytes of `text` it took.
struct ShownCharacter {
    std::string shown;
    std::size_t consumed = 1;
};

ShownCharacter ShowCharacter(std::string_view text, bool escapeQuote) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) {
        return {"\uFFFD", 1};
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // The C1 controls are U+0080..U+009F, encoded C2 80..C2 9F.
    const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F;
    if (lead < 0x20 || lead == 0x7F || c1) {
        const unsigned point = c1 ? static_cast<unsigned char>(text[1]) : lead;
        switch (point) {
            case '\b':
                return {"\\b", 1};
            case '\f':
                return {"\\f", 1};
            case '\n':
                return {"\\n", 1};
            case '\r':
                return {"\\r", 1};
            case '\t':
                return {"\\t", 1};
            default:
                return {fmt::format("\\u{:04x}", point), length};
        }
    }
    if (lead == '\\' || (escapeQuote && lead == '"')) {
        return {std::string{'\\', static_cast<char>(lead)}, 1};
    }
    return {std::string(text.substr(0, length)), length};
}

// `text` escaped, cut after whole characters to at most `maxBytes` and "..." when it was longer.
std::string ShownText(std::string_view text, std::size_t maxBytes, bool escapeQuotes) {
    std::string shown;
    while (!text.empty()) {
        const ShownCharacter character = ShowCharacter(text, escapeQuotes);
        if (shown.size() + character.shown.size() > maxBytes) {
            return shown + "...";
        }
        shown += character.shown;
        text.remove_prefix(character.consumed);
    }
    return shown;
}

std::string Quoted(std::string_view text, std::size_t room) {
    return fmt::format("\"{}\"", ShownText(CutUtf8(text, room + 1), std::string_view::npos, true));
}

// Writes the start of `value`'s JSON text until `out` holds `limit` bytes; every level written adds a
// byte, so the recursion ends within `limit` levels however deep the value is.
void AppendStart(const json& value, std::string& out, std::size_t limit) {
    if (out.size() >= limit) {
        return;
    }
    if (value.is_array() || value.is_object()) {
        out += value.is_array() ? '[' : '{';
        bool first = true;
        for (auto entry = value.begin(); entry != value.end() && out.size() < limit; ++entry) {
            out += first ? "" : ",";
            first = false;
            if (value.is_object()) {
                out += Quoted(entry.key(), limit - out.size()) + ":";
            }
            AppendStart(*entry, out, limit);
        }
        out += value.is_array() ? ']' : '}';
    } else if (value.is_string()) {
        out += Quoted(value.get_ref<const std::string&>(), limit - out.size());
    } else if (value.is_binary()) {
        out += fmt::format("<{} bytes>", value.get_binary().size());
    } else {
        out += value.dump();
    }
}

std::string_view KindName(const json& value) {
    switch (value.type()) {
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "a list";
        case json::value_t::string:
            return "a text";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::binary:
            return "bytes";
        case json::value_t::null:
            return "null";
        default:
            return "a number";
    }
}

}  // namespace

JsonReadResult ReadJson(std::string_view text, int maxNesting) {
    ProblemFinder finder(maxNesting);
    try {
        if (!json::sax_parse(text.begin(), text.end(), &finder)) {
            if (finder.TooDeep()) {
                return {std::nullopt, ProblemAt(text, OffsetOfTooDeep(text, maxNesting),
                                                fmt::format("nested deeper than {} levels", maxNesting))};
            }
            return {std::nullopt, ProblemAt(text, finder.Position(), finder.Reason())};
        }
        return {json::parse(text.begin(), text.end()), {}};
    } catch (const json::exception& problem) {
        return {std::nullopt, ProblemAt(text, 0, PlainReason(problem.what()))};
    }
}

std::string JsonStart(const json& value) {
    std::string start;
    AppendStart(value, start, kShownBytes);
    return ShortText(start, kShownBytes);
}

std::string DescribeJson(const json& value) {
    return fmt::format("{}: {}", KindName(value), JsonStart(value));
}

std::string ShortText(std::string_view text, std::size_t maxBytes) {
    const std::string_view kept = CutUtf8(text, maxBytes);
    return kept.size() < text.size() ? fmt::format("{}...", kept) : std::string(kept);
}

std::string EscapeControlCharacters(std::string_view text, std::size_t maxBytes) {
    return ShownText(text, maxBytes, false);
}

std::string QuoteText(std::string_view text, std::size_t maxBytes) {
    constexpr std::size_t kQuotesAndCut = 5;  // `"` `...` `"`
    return fmt::format("\"{}\"", ShownText(text, std::max(maxBytes, kQuotesAndCut) - kQuotesAndCut, true));
}

std::optional<std::int64_t> JsonInteger(const json& value) {
    // Non-negative integers come back unsigned from both JSON and CBOR.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(number);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

}  // namespace engine
