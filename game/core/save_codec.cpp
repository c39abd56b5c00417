#include "game/core/save_codec.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/core/json_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

// What a stored value must be. The rules are those of the field's type only, so that every value the
// writer can write comes back exactly: a level that ends below zero leaves a negative wallet, and that
// wallet is the player's, not damage. What the game needs beyond the type (a language index, at least one
// bowl) is the progress store's to ensure when it applies a record. Each rule knows how to read one value
// from the document and how to say what it expected; the record's fields are listed once, in VisitFields,
// with their rules.
struct IntRule {};    // any 32-bit integer
struct FloatRule {};  // any finite 32-bit float
struct BoolRule {};
struct TickRule {};  // a date-time as its tick count
struct TextRule {};  // valid UTF-8
template <class EntryRule>
struct MapRule {
    EntryRule entry;
};
template <class EntryRule>
struct ListRule {
    EntryRule entry;
};

// The record's fields in order, each with its key and its rule. `visit` is called as
// visit(key, member, rule) for both the encoder (const record) and the decoder.
template <class Record, class Visitor>
void VisitFields(Record& record, Visitor&& visit) {
    visit("toppings", record.toppings, MapRule<BoolRule>{});
    visit("amounts", record.amounts, MapRule<IntRule>{});
    visit("refillTime", record.refillTime, MapRule<FloatRule>{});
    visit("lastBuyTimer", record.lastBuyTimer, MapRule<TickRule>{});
    visit("nextBuyTimer", record.nextBuyTimer, MapRule<TickRule>{});
    visit("upgradeStat", record.upgradeStat, MapRule<BoolRule>{});
    visit("starsAchieved", record.starsAchieved, MapRule<IntRule>{});
    visit("money", record.money, IntRule{});
    visit("token", record.token, IntRule{});
    visit("lives", record.lives, IntRule{});
    visit("maxBowl", record.maxBowl, IntRule{});
    visit("totalTimePlayed", record.totalTimePlayed, FloatRule{});
    visit("currentAmountLevel", record.currentAmountLevel, MapRule<IntRule>{});
    visit("currentRefillTimeLevel", record.currentRefillTimeLevel, MapRule<IntRule>{});
    visit("lang", record.lang, IntRule{});
    visit("nextAdTime", record.nextAdTime, TickRule{});
    visit("nextLivesAdd", record.nextLivesAdd, TickRule{});
    visit("nextFBShareTime", record.nextFBShareTime, TickRule{});
    visit("BonusToken", record.BonusToken, IntRule{});
    visit("rated", record.rated, BoolRule{});
    visit("menuTutsDone", record.menuTutsDone, BoolRule{});
    visit("gameTutsDone", record.gameTutsDone, BoolRule{});
    visit("comboExplain", record.comboExplain, BoolRule{});
    visit("googlePrefLogged", record.googlePrefLogged, BoolRule{});
    visit("levelFinished", record.levelFinished, IntRule{});
    visit("installedCP", record.installedCP, ListRule<TextRule>{});
    visit("allTimeRevenue", record.allTimeRevenue, IntRule{});
    visit("allTimeCustServe", record.allTimeCustServe, IntRule{});
}

// True when `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates,
// nothing above U+10FFFF. CBOR requires it of every text string; the parser does not check it.
bool IsValidUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        int length = 0;
        char32_t point = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            ++index;
            continue;
        }
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2, point = lead & 0x1fu, smallest = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3, point = lead & 0x0fu, smallest = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4, point = lead & 0x07u, smallest = 0x10000;
        } else {
            return false;
        }
        if (text.size() - index < static_cast<std::size_t>(length)) {
            return false;
        }
        for (int next = 1; next < length; ++next) {
            const auto continuation =
                static_cast<unsigned char>(text[index + static_cast<std::size_t>(next)]);
            if ((continuation & 0xc0u) != 0x80u) {
                return false;
            }
            point = (point << 6) | (continuation & 0x3fu);
        }
        if (point < smallest || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
            return false;
        }
        index += static_cast<std::size_t>(length);
    }
    return true;
}

// ---- Encoding

json ToJson(int value) {
    return value;
}
json ToJson(float value) {
    return value;
}  // CBOR keeps it as a 32-bit float, bit for bit
json ToJson(bool value) {
    return value;
}
json ToJson(engine::DateTime value) {
    return value.Ticks();
}

// A text that is not UTF-8 would make the bytes something other than CBOR, which no reader has to accept;
// such an entry (it can only come from outside input that slipped past a reader) is left out.
template <class T>
json ToJson(const std::map<std::string, T>& values) {
    json object = json::object();
    for (const auto& [key, value] : values) {
        if (IsValidUtf8(key)) {
            object[key] = ToJson(value);
        }
    }
    return object;
}

json ToJson(const std::vector<std::string>& values) {
    json list = json::array();
    for (const std::string& value : values) {
        if (IsValidUtf8(value)) {
            list.push_back(value);
        }
    }
    return list;
}

// ---- Decoding

// "-5", "true", or the kind of a value that is not a number or a truth value ("string", "array").
std::string Describe(const json& value) {
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    return value.type_name();
}

std::string Expectation(IntRule) {
    return fmt::format("an integer in {}..{}", std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max());
}
std::string Expectation(FloatRule) {
    return "a finite 32-bit number";
}
std::string Expectation(BoolRule) {
    return "true or false";
}
std::string Expectation(TickRule) {
    return fmt::format("a tick count in 0..{}", engine::DateTime::kMaxTicks);
}
std::string Expectation(TextRule) {
    return "a UTF-8 text";
}

std::optional<std::int64_t> IntegerIn(const json& value, std::int64_t min, std::int64_t max) {
    const std::optional<std::int64_t> number = engine::JsonInteger(value);
    if (number && *number >= min && *number <= max) {
        return number;
    }
    return std::nullopt;
}

std::optional<int> Read(const json& value, IntRule) {
    if (auto number = IntegerIn(value, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max())) {
        return static_cast<int>(*number);
    }
    return std::nullopt;
}

std::optional<float> Read(const json& value, FloatRule) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<bool> Read(const json& value, BoolRule) {
    if (!value.is_boolean()) {
        return std::nullopt;
    }
    return value.get<bool>();
}

std::optional<engine::DateTime> Read(const json& value, TickRule) {
    if (auto ticks = IntegerIn(value, 0, engine::DateTime::kMaxTicks)) {
        return engine::DateTime::FromTicks(*ticks);
    }
    return std::nullopt;
}

std::optional<std::string> Read(const json& value, TextRule) {
    if (!value.is_string() || !IsValidUtf8(value.get_ref<const std::string&>())) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

// Copies the good values of one stored field into the record and notes every bad one.
class FieldDecoder {
  public:
    FieldDecoder(const json& document, std::vector<std::string>& skipped)
        : document_(document), skipped_(skipped) {}

    template <class T, class Rule>
    void operator()(std::string_view key, T& member, const Rule& rule) {
        const auto found = document_.find(key);
        if (found == document_.end()) {
            skipped_.push_back(fmt::format("{}: missing", key));
            member = T{};
            return;
        }
        Decode(key, *found, member, rule);
    }

  private:
    template <class T, class Rule>
    void Decode(std::string_view key, const json& value, T& member, const Rule& rule) {
        if (auto read = Read(value, rule)) {
            member = std::move(*read);
        } else {
            Skip(key, value, Expectation(rule));
            member = T{};
        }
    }

    template <class T, class EntryRule>
    void Decode(std::string_view key, const json& value, std::map<std::string, T>& member,
                const MapRule<EntryRule>& rule) {
        member.clear();
        if (!value.is_object()) {
            Skip(key, value, "a map");
            return;
        }
        for (const auto& [entryKey, entryValue] : value.items()) {
            if (!IsValidUtf8(entryKey)) {
                skipped_.push_back(fmt::format("{}: an entry whose name is not UTF-8", key));
            } else if (auto read = Read(entryValue, rule.entry)) {
                member.emplace(entryKey, std::move(*read));
            } else {
                Skip(fmt::format("{}[\"{}\"]", key, entryKey), entryValue, Expectation(rule.entry));
            }
        }
    }

    void Decode(std::string_view key, const json& value, std::vector<std::string>& member,
                const ListRule<TextRule>& rule) {
        member.clear();
        if (!value.is_array()) {
            Skip(key, value, "a list");
            return;
        }
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (auto read = Read(value[index], rule.entry)) {
                member.push_back(std::move(*read));
            } else {
                Skip(fmt::format("{}[{}]", key, index), value[index], Expectation(rule.entry));
            }
        }
    }

    void Skip(std::string_view where, const json& value, std::string_view expected) {
        skipped_.push_back(fmt::format("{}: {} is not {}", where, Describe(value), expected));
    }

    const json& document_;
    std::vector<std::string>& skipped_;
};

// A SAX pass that measures nesting, finds malformed bytes and refuses a map that names a key twice (the
// document parser would silently keep the last), so that the recursive document parser runs only on
// input whose depth is known to be small and whose every map is unambiguous.
class StructureCheck {
  public:
    explicit StructureCheck(int maxDepth) : maxDepth_(maxDepth) {}

    const std::string& Error() const { return error_; }

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool key(json::string_t& name) {
        if (!keysOfOpenMaps_.back().insert(name).second) {
            error_ = "a map names the same key twice";
            return false;
        }
        return true;
    }
    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& problem) {
        error_ = problem.what();
        return false;
    }

  private:
    // Lists get an entry too, which keeps the stack in step with the nesting.
    bool Enter() {
        if (static_cast<int>(keysOfOpenMaps_.size()) >= maxDepth_) {
            error_ = fmt::format("nested deeper than {} levels", maxDepth_);
            return false;
        }
        keysOfOpenMaps_.emplace_back();
        return true;
    }
    bool Leave() {
        keysOfOpenMaps_.pop_back();
        return true;
    }

    int maxDepth_;
    std::vector<std::set<std::string, std::less<>>> keysOfOpenMaps_;
    std::string error_;
};

SaveDecodeResult Refused(std::string error) {
    SaveDecodeResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

std::vector<std::uint8_t> EncodeSavedData(const SavedData& record) {
    json document = json::object();
    VisitFields(record, [&document](std::string_view key, const auto& member, const auto&) {
        document[std::string(key)] = ToJson(member);
    });
    return json::to_cbor(document);
}

SaveDecodeResult DecodeSavedData(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return Refused("no bytes");
    }
    json document;
    try {
        StructureCheck check(kMaxSaveNesting);
        if (!json::sax_parse(bytes.begin(), bytes.end(), &check, json::input_format_t::cbor)) {
            return Refused(check.Error().empty() ? "not a CBOR document" : check.Error());
        }
        document = json::from_cbor(bytes.begin(), bytes.end());
    } catch (const json::exception& problem) {
        return Refused(problem.what());
    }
    if (!document.is_object()) {
        return Refused(fmt::format("the record is {}, not a map", document.type_name()));
    }
    SaveDecodeResult result;
    result.record.emplace();
    VisitFields(*result.record, FieldDecoder(document, result.skipped));
    return result;
}

}  // namespace sarvoli
