#include "game/core/save_codec.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/core/json_field_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

// What a stored value must be. Each rule knows how to read one value from the document and how to say
// what it expected; the record's fields are listed once, in VisitFields, with their rules.
struct IntRule {
    std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
    int fallback = 0;
};
struct FloatRule {
    double min = 0;  // finite, at least this, and within the range of a 32-bit float
};
struct BoolRule {};
struct TickRule {};  // a date-time as its tick count
struct TextRule {};
template <class EntryRule>
struct MapRule {
    EntryRule entry;
};
template <class EntryRule>
struct ListRule {
    EntryRule entry;
};

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr IntRule kCount{0, kInt32Max};
constexpr IntRule kAtLeastOne{1, kInt32Max, 1};
constexpr IntRule kLanguage{0, 1};
constexpr IntRule kStars{0, 3};
constexpr IntRule kTrackLevel{0, 5};
constexpr FloatRule kNonNegative{0};

// The record's fields in order, each with its key and its rule. `visit` is called as
// visit(key, member, rule) for both the encoder (const record) and the decoder.
template <class Record, class Visitor>
void VisitFields(Record& record, Visitor&& visit) {
    visit("toppings", record.toppings, MapRule<BoolRule>{});
    visit("amounts", record.amounts, MapRule<IntRule>{kCount});
    visit("refillTime", record.refillTime, MapRule<FloatRule>{kNonNegative});
    visit("lastBuyTimer", record.lastBuyTimer, MapRule<TickRule>{});
    visit("nextBuyTimer", record.nextBuyTimer, MapRule<TickRule>{});
    visit("upgradeStat", record.upgradeStat, MapRule<BoolRule>{});
    visit("starsAchieved", record.starsAchieved, MapRule<IntRule>{kStars});
    visit("money", record.money, kCount);
    visit("token", record.token, kCount);
    visit("lives", record.lives, kCount);
    visit("maxBowl", record.maxBowl, kAtLeastOne);
    visit("totalTimePlayed", record.totalTimePlayed, kNonNegative);
    visit("currentAmountLevel", record.currentAmountLevel, MapRule<IntRule>{kTrackLevel});
    visit("currentRefillTimeLevel", record.currentRefillTimeLevel, MapRule<IntRule>{kTrackLevel});
    visit("lang", record.lang, kLanguage);
    visit("nextAdTime", record.nextAdTime, TickRule{});
    visit("nextLivesAdd", record.nextLivesAdd, TickRule{});
    visit("nextFBShareTime", record.nextFBShareTime, TickRule{});
    visit("BonusToken", record.BonusToken, kCount);
    visit("rated", record.rated, BoolRule{});
    visit("menuTutsDone", record.menuTutsDone, BoolRule{});
    visit("gameTutsDone", record.gameTutsDone, BoolRule{});
    visit("comboExplain", record.comboExplain, BoolRule{});
    visit("googlePrefLogged", record.googlePrefLogged, BoolRule{});
    visit("levelFinished", record.levelFinished, kAtLeastOne);
    visit("installedCP", record.installedCP, ListRule<TextRule>{});
    visit("allTimeRevenue", record.allTimeRevenue, kCount);
    visit("allTimeCustServe", record.allTimeCustServe, kCount);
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

template <class T>
json ToJson(const std::map<std::string, T>& values) {
    json object = json::object();
    for (const auto& [key, value] : values) {
        object[key] = ToJson(value);
    }
    return object;
}

json ToJson(const std::vector<std::string>& values) {
    return values;
}

// ---- Decoding

// "-5", "true", or the kind of a value that is not a number or a truth value ("string", "array").
std::string Describe(const json& value) {
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    return value.type_name();
}

std::string Expectation(const IntRule& rule) {
    return fmt::format("an integer in {}..{}", rule.min, rule.max);
}
std::string Expectation(const FloatRule& rule) {
    return fmt::format("a finite number of at least {}", rule.min);
}
std::string Expectation(BoolRule) {
    return "true or false";
}
std::string Expectation(TickRule) {
    return fmt::format("a tick count in 0..{}", engine::DateTime::kMaxTicks);
}
std::string Expectation(TextRule) {
    return "a text";
}

std::optional<std::int64_t> IntegerIn(const json& value, std::int64_t min, std::int64_t max) {
    const std::optional<std::int64_t> number = JsonFieldReader::IntegerOf(value);
    if (number && *number >= min && *number <= max) {
        return number;
    }
    return std::nullopt;
}

std::optional<int> Read(const json& value, const IntRule& rule) {
    if (auto number = IntegerIn(value, rule.min, rule.max)) {
        return static_cast<int>(*number);
    }
    return std::nullopt;
}

std::optional<float> Read(const json& value, const FloatRule& rule) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    if (!std::isfinite(number) || number < rule.min || number > FLT_MAX) {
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
    if (!value.is_string()) {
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
            member = Fallback<T>(rule);
            return;
        }
        Decode(key, *found, member, rule);
    }

  private:
    template <class T, class Rule>
    static T Fallback(const Rule& rule) {
        if constexpr (std::is_same_v<Rule, IntRule>) {
            return rule.fallback;
        } else {
            return T{};
        }
    }

    template <class T, class Rule>
    void Decode(std::string_view key, const json& value, T& member, const Rule& rule) {
        if (auto read = Read(value, rule)) {
            member = std::move(*read);
        } else {
            Skip(key, value, Expectation(rule));
            member = Fallback<T>(rule);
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
            if (auto read = Read(entryValue, rule.entry)) {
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

// A SAX pass that only measures nesting and finds malformed bytes, so that the recursive document parser
// runs only on input whose depth is known to be small.
class NestingCheck {
  public:
    explicit NestingCheck(int maxDepth) : maxDepth_(maxDepth) {}

    const std::string& Error() const { return error_; }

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
    bool parse_error(std::size_t, const std::string&, const json::exception& problem) {
        error_ = problem.what();
        return false;
    }

  private:
    bool Enter() {
        if (++depth_ > maxDepth_) {
            error_ = fmt::format("nested deeper than {} levels", maxDepth_);
            return false;
        }
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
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
        NestingCheck check(kMaxSaveNesting);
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
