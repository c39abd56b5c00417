/*
 * Reads typed values out of parsed JSON and collects problems as messages instead of stopping at
 * the first. A failed read appends to errors_ and returns null or an empty optional, so a caller
 * can go on with other fields and look at the errors at the end. Readers that take a key find the
 * member first and then check its kind or range. The list readers pass each entry, with its index
 * added to the path, to the same checks that single values go through.
 */
#include "game/core/json_field_reader.h"

#include <fmt/format.h>

#include <cmath>

namespace sarvoli {
namespace {

// Long values are cut in messages; the path already says where to look.
constexpr std::size_t kShownValueLength = 60;

// A dump of 100 characters comes out as its first 60 plus the dots; one of exactly 60 stays whole.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > kShownValueLength) {
        text.resize(kShownValueLength);
        text += "...";
    }
    return text;
}

}  // namespace

void JsonFieldReader::Fail(std::string_view path, std::string_view problem) {
    errors_.push_back(fmt::format("{}: {} {}", file_, path, problem));
}

// With an empty path the key stands alone, without a leading dot: "" and "wallet" give "wallet",
// while "wallet" and "lives" give "wallet.lives".
std::string JsonFieldReader::Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string JsonFieldReader::Index(std::string_view path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

const JsonFieldReader::json* JsonFieldReader::Member(const json& object, std::string_view path,
                                                     std::string_view key) {
    // The library's find returns end() for a value that is not an object, so such a parent is
    // reported as a missing member rather than throwing.
    const auto found = object.find(key);
    if (found == object.end()) {
        Fail(Join(path, key), "is missing");
        return nullptr;
    }
    return &*found;
}

// The kind test is a pointer to one of the library's is_...() methods. A missing member has
// already been reported by Member, so null passes through without a second message.
const JsonFieldReader::json* JsonFieldReader::MemberOfKind(const json& object, std::string_view path,
                                                           std::string_view key,
                                                           bool (json::*isKind)() const noexcept,
                                                           std::string_view kind) {
    const json* member = Member(object, path, key);
    if (member && !(member->*isKind)()) {
        Fail(Join(path, key), fmt::format("is {}, needs {}", Shown(*member), kind));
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

// Gives nothing for other kinds of value and for unsigned numbers above the int64 maximum. A
// number written as 5.0 is a float to the library and is refused too.
std::optional<std::int64_t> JsonFieldReader::IntegerOf(const json& value) {
    // Non-negative integers come back unsigned from both JSON and CBOR.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // The comparison is made unsigned, before the cast: 2^63 converted first would become
        // negative and could then pass a caller's range check.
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

// Both ends of the range are accepted. The bounds themselves must lie within int, because the
// accepted value is narrowed at the end without a further check.
std::optional<int> JsonFieldReader::IntValue(const json& value, std::string_view path, std::int64_t min,
                                             std::int64_t max) {
    const std::optional<std::int64_t> number = IntegerOf(value);
    if (!number || *number < min || *number > max) {
        Fail(path, fmt::format("is {}, needs an integer in {}..{}", Shown(value), min, max));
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
    // The limit itself is refused: with above = 0, 0 fails and 0.5 passes. The finite test is
    // needed because NaN compares false with everything and would slip past the comparison.
    if (!member->is_number() || !std::isfinite(member->get<double>()) || member->get<double>() <= above) {
        Fail(Join(path, key), fmt::format("is {}, needs a number above {}", Shown(*member), above));
        return std::nullopt;
    }
    return member->get<double>();
}

// An empty result means missing or of the wrong kind, never false; 0 and 1 are not taken as
// booleans.
std::optional<bool> JsonFieldReader::Bool(const json& object, std::string_view path, std::string_view key) {
    const json* member = Member(object, path, key);
    if (member && !member->is_boolean()) {
        Fail(Join(path, key), fmt::format("is {}, needs true or false", Shown(*member)));
        return std::nullopt;
    }
    return member ? std::optional<bool>(member->get<bool>()) : std::nullopt;
}

std::optional<std::string> JsonFieldReader::TextValue(const json& value, std::string_view path) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(path, fmt::format("is {}, needs a text that is not empty", Shown(value)));
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<std::string> JsonFieldReader::Text(const json& object, std::string_view path,
                                                 std::string_view key) {
    const json* member = Member(object, path, key);
    return member ? TextValue(*member, Join(path, key)) : std::nullopt;
}

// A size of 0 accepts a list of any length except an empty one; any other size must match exactly.
// Entries run from min up to the largest int.
std::optional<std::vector<int>> JsonFieldReader::IntTable(const json& object, std::string_view path,
                                                          std::string_view key, std::size_t size,
                                                          std::int64_t min) {
    const json* table = Array(object, path, key);
    if (!table) {
        return std::nullopt;
    }
    const std::string where = Join(path, key);
    if (size != 0 && table->size() != size) {
        Fail(where, fmt::format("has {} entries, needs {}", table->size(), size));
        return std::nullopt;
    }
    if (table->empty()) {
        Fail(where, "is empty, needs at least one entry");
        return std::nullopt;
    }
    std::vector<int> values;
    // A bad entry does not end the loop, so one pass reports them all. For [3, "x", -1] with min
    // 0, entries 1 and 2 are reported and only 3 is kept.
    for (std::size_t index = 0; index < table->size(); ++index) {
        if (auto value = IntValue((*table)[index], Index(where, index), min, kIntMax)) {
            values.push_back(*value);
        }
    }
    // A shorter result means that some entry failed. The whole table is refused then, since the
    // values after a gap would sit at the wrong index.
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
    // Both texts are read before either result is tested, so two bad entries give two messages.
    auto indonesian = TextValue((*texts)[0], Index(where, 0));
    auto english = TextValue((*texts)[1], Index(where, 1));
    if (!indonesian || !english) {
        return std::nullopt;
    }
    return LocalizedText{std::move(*indonesian), std::move(*english)};
}

}  // namespace sarvoli
