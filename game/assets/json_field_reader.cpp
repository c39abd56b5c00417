/*
 * Turns members of a parsed JSON document into checked C++ values and keeps a message for each one
 * it refuses. ReadDocument comes first and gives the root object, which the caller then passes to
 * the typed readers along with its path. Those look a member up through Member, which reports a
 * missing one, and then check its type and range, so a failure is reported once, where it is
 * found. The messages gather in errors_, and nothing here removes them, so Ok() stays false after
 * the first failure.
 */
#include "game/assets/json_field_reader.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/json_reader.h"

namespace sarvoli {
namespace {

constexpr std::size_t kShownPathBytes = 120;
// A quoted value shows its start: enough to recognise it, never the whole of it.
constexpr std::size_t kQuotedBytes = 60;

}  // namespace
std::optional<JsonFieldReader::json> JsonFieldReader::ReadDocument(std::string_view text) {
    engine::JsonReadResult read = engine::ReadJson(text);
    if (!read.Ok()) {
        errors_.push_back(fmt::format("{}:{}:{}: not valid JSON: {}", file_, read.problem.line,
                                      read.problem.column, read.problem.reason));
        return std::nullopt;
    }
    // Valid JSON such as [1, 2] stops here, so the readers can look up keys in the root.
    if (!read.document->is_object()) {
        Fail("document", fmt::format("is a JSON {}, needs an object", read.document->type_name()));
        return std::nullopt;
    }
    // The move avoids a copy of the whole document: a member of a local is not moved on return by
    // itself.
    return std::move(read.document);
}

void JsonFieldReader::Fail(std::string_view path, std::string_view problem) {
    // A path holds the document's own keys, which may be of any length and hold any character.
    errors_.push_back(
        fmt::format("{}: {} {}", file_, engine::EscapeControlCharacters(path, kShownPathBytes), problem));
}

std::string JsonFieldReader::Quote(std::string_view text) {
    return engine::QuoteText(text, kQuotedBytes);
}

std::string JsonFieldReader::Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string JsonFieldReader::Index(std::string_view path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

// The pointer leads into `object` itself, so it holds only as long as the document lives and is
// not changed. A key whose value is null counts as present, and is left for the type checks to
// refuse.
const JsonFieldReader::json* JsonFieldReader::Member(const json& object, std::string_view path,
                                                     std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        Fail(Join(path, key), "is missing");
        return nullptr;
    }
    return &*found;
}

// `isKind` is a pointer to one of json's own type tests, so Object and Array share the lookup and
// differ only in the test and the word in the message.
const JsonFieldReader::json* JsonFieldReader::MemberOfKind(const json& object, std::string_view path,
                                                           std::string_view key,
                                                           bool (json::*isKind)() const noexcept,
                                                           std::string_view kind) {
    const json* member = Member(object, path, key);
    if (member && !(member->*isKind)()) {
        Fail(Join(path, key), fmt::format("is {}, needs {}", engine::JsonStart(*member), kind));
        return nullptr;
    }
    return member;
}

const JsonFieldReader::json* JsonFieldReader::Object(const json& object, std::string_view path,
                                                     std::string_view key) {
    return MemberOfKind(object, path, key, &json::is_object, "an object");
}

const JsonFieldReader::json* JsonFieldReader::Array(const json& object, std::string_view path,
                                                    std::string_view key) {
    return MemberOfKind(object, path, key, &json::is_array, "a list");
}

std::optional<int> JsonFieldReader::IntValue(const json& value, std::string_view path, std::int64_t min,
                                             std::int64_t max) {
    // Compared as 64-bit numbers before the cast, so 3000000000 is refused against kIntMax
    // (2147483647) instead of wrapping. `min` and `max` are 64-bit too, and callers must keep them
    // within int for the cast to hold.
    const std::optional<std::int64_t> number = engine::JsonInteger(value);
    if (!number || *number < min || *number > max) {
        Fail(path, fmt::format("is {}, needs an integer in {}..{}", engine::JsonStart(value), min, max));
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<int> JsonFieldReader::Int(const json& object, std::string_view path, std::string_view key,
                                        std::int64_t min, std::int64_t max) {
    const json* member = Member(object, path, key);
    return member ? IntValue(*member, Join(path, key), min, max) : std::nullopt;
}

std::optional<double> JsonFieldReader::NumberAbove(const json& object, std::string_view path,
                                                   std::string_view key, double above) {
    const json* member = Member(object, path, key);
    if (!member) {
        return std::nullopt;
    }
    // The type test comes first because get<double>() throws on a text or a list. The limit itself
    // is refused: with `above` 0, 0 fails and 0.01 passes.
    if (!member->is_number() || !std::isfinite(member->get<double>()) || member->get<double>() <= above) {
        Fail(Join(path, key),
             fmt::format("is {}, needs a number above {}", engine::JsonStart(*member), above));
        return std::nullopt;
    }
    return member->get<double>();
}

std::optional<bool> JsonFieldReader::Bool(const json& object, std::string_view path, std::string_view key) {
    const json* member = Member(object, path, key);
    if (member && !member->is_boolean()) {
        Fail(Join(path, key), fmt::format("is {}, needs true or false", engine::JsonStart(*member)));
        return std::nullopt;
    }
    return member ? std::optional<bool>(member->get<bool>()) : std::nullopt;
}

std::optional<std::string> JsonFieldReader::TextValue(const json& value, std::string_view path) {
    // get_ref looks at the text without copying it and throws on another type, so is_string must
    // be asked first. A text of one blank passes.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(path, fmt::format("is {}, needs a text that is not empty", engine::JsonStart(value)));
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<std::string> JsonFieldReader::Text(const json& object, std::string_view path,
                                                 std::string_view key) {
    const json* member = Member(object, path, key);
    return member ? TextValue(*member, Join(path, key)) : std::nullopt;
}

std::optional<std::vector<int>> JsonFieldReader::IntTable(const json& object, std::string_view path,
                                                          std::string_view key, std::size_t size,
                                                          std::int64_t min) {
    const json* table = Array(object, path, key);
    if (!table) {
        return std::nullopt;
    }
    const std::string where = Join(path, key);
    // A wrong length ends the read before the entries are looked at. For a fixed `size` an empty
    // list is caught here, so the next check matters when `size` is 0.
    if (size != 0 && table->size() != size) {
        Fail(where, fmt::format("has {} entries, needs {}", table->size(), size));
        return std::nullopt;
    }
    if (table->empty()) {
        Fail(where, "is empty, needs at least one entry");
        return std::nullopt;
    }
    std::vector<int> values;
    for (std::size_t index = 0; index < table->size(); ++index) {
        // A bad entry is reported under its own path, such as waitTimer[1], and the loop goes on
        // to the rest.
        if (auto value = IntValue((*table)[index], Index(where, index), min, kIntMax)) {
            values.push_back(*value);
        }
    }
    // Skipped entries show as a shortfall: of 6 entries with 2 bad, 4 values are left, and the
    // table is refused as a whole.
    return values.size() == table->size() ? std::optional(std::move(values)) : std::nullopt;
}

std::optional<LocalizedText> JsonFieldReader::Localized(const json& object, std::string_view path,
                                                        std::string_view key) {
    const json* texts = Array(object, path, key);
    if (!texts) {
        return std::nullopt;
    }
    const std::string where = Join(path, key);
    if (texts->size() != 2) {
        Fail(where, fmt::format("has {} entries, needs 2 (Indonesian, English)", texts->size()));
        return std::nullopt;
    }
    // Both are read before either is tested, so two bad texts give two messages.
    auto indonesian = TextValue((*texts)[0], Index(where, 0));
    auto english = TextValue((*texts)[1], Index(where, 1));
    if (!indonesian || !english) {
        return std::nullopt;
    }
    return LocalizedText{std::move(*indonesian), std::move(*english)};
}

}  // namespace sarvoli
