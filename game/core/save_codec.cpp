#include "game/core/save_codec.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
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

template <class Rule>
std::string ExpectationOf() {
    return Expectation(Rule{});
}

// What became of a map or list entry.
enum class EntryFate { Stored, Refused, Twice };

// One field of the record as the reader fills it: its key, the shape of its value and how a value or an
// entry is stored; `seen` and `skipped` are what this reading found for it.
struct FieldSlot {
    enum class Shape { Value, Map, List };

    std::string_view key;
    Shape shape = Shape::Value;
    std::string (*expected)() = nullptr;       // what the value must be
    std::string (*entryExpected)() = nullptr;  // what each entry of a map or a list must be
    // A value: stored when its type holds it. An entry: stored under its name (of a map) or appended.
    std::function<bool(const json& value)> store;
    std::function<EntryFate(std::string&& name, const json& value)> storeEntry;
    std::function<bool(const std::string& name)> holds;  // a map entry of that name is stored
    bool seen = false;
    std::vector<std::string> skipped;
};

// Builds the slots of every field, each bound to its member of the record.
class SlotBuilder {
  public:
    explicit SlotBuilder(std::vector<FieldSlot>& slots) : slots_(slots) {}

    template <class T, class Rule>
    void operator()(std::string_view key, T& member, const Rule&) {
        FieldSlot& slot = Add(key, FieldSlot::Shape::Value, &ExpectationOf<Rule>);
        slot.store = [&member](const json& value) {
            auto read = Read(value, Rule{});
            if (read) {
                member = std::move(*read);
            }
            return read.has_value();
        };
    }

    template <class T, class EntryRule>
    void operator()(std::string_view key, std::map<std::string, T>& member, const MapRule<EntryRule>&) {
        FieldSlot& slot = Add(key, FieldSlot::Shape::Map, [] { return std::string("a map"); });
        slot.entryExpected = &ExpectationOf<EntryRule>;
        // The writer puts the names in order, so each one goes at the end.
        slot.storeEntry = [&member](std::string&& name, const json& value) {
            auto read = Read(value, EntryRule{});
            if (!read) {
                return EntryFate::Refused;
            }
            const std::size_t before = member.size();
            member.emplace_hint(member.end(), std::move(name), std::move(*read));
            return member.size() > before ? EntryFate::Stored : EntryFate::Twice;
        };
        slot.holds = [&member](const std::string& name) { return member.contains(name); };
    }

    void operator()(std::string_view key, std::vector<std::string>& member, const ListRule<TextRule>&) {
        FieldSlot& slot = Add(key, FieldSlot::Shape::List, [] { return std::string("a list"); });
        slot.entryExpected = &ExpectationOf<TextRule>;
        slot.storeEntry = [&member](std::string&&, const json& value) {
            auto read = Read(value, TextRule{});
            if (!read) {
                return EntryFate::Refused;
            }
            member.push_back(std::move(*read));
            return EntryFate::Stored;
        };
    }

  private:
    FieldSlot& Add(std::string_view key, FieldSlot::Shape shape, std::string (*expected)()) {
        FieldSlot& slot = slots_.emplace_back();
        slot.key = key;
        slot.shape = shape;
        slot.expected = expected;
        return slot;
    }

    std::vector<FieldSlot>& slots_;
};

// Reads the record in one SAX pass over the bytes: it measures nesting, refuses a map that names a key
// twice (a document parser would silently keep the last) and stores every good value straight into the
// record, so hostile depth never reaches a recursive parser and no document tree is built. A bad value is
// noted and its field keeps its default; a bad map or list entry is left out.
class RecordReader {
  public:
    RecordReader(SavedData& record, int maxDepth) : maxDepth_(maxDepth) {
        slots_.reserve(kFieldCount);
        VisitFields(record, [](std::string_view, auto& member, const auto&) { member = {}; });
        VisitFields(record, SlotBuilder(slots_));
    }

    const std::string& Error() const { return error_; }
    // The kind of the bytes' item when it is not a map ("array", "string"), else empty.
    const std::string& NotAMap() const { return notAMap_; }

    // Missing fields and bad values, in the record's field order.
    std::vector<std::string> Skipped() const {
        std::vector<std::string> skipped;
        for (const FieldSlot& slot : slots_) {
            if (!slot.seen) {
                skipped.push_back(fmt::format("{}: missing", slot.key));
            }
            skipped.insert(skipped.end(), slot.skipped.begin(), slot.skipped.end());
        }
        return skipped;
    }

    bool null() { return Scalar(json(nullptr)); }
    bool boolean(bool value) { return Scalar(json(value)); }
    bool number_integer(json::number_integer_t value) {
        if (value >= 0) {
            return BelowAnyInteger(value);
        }
        return Scalar(json(value));
    }
    bool number_unsigned(json::number_unsigned_t value) { return Scalar(json(value)); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Scalar(json(value)); }
    bool string(json::string_t& value) { return Scalar(json(std::move(value))); }
    bool binary(json::binary_t& value) { return Scalar(json::binary(std::move(value))); }
    bool key(json::string_t& name);
    bool start_object(std::size_t) { return Enter(true); }
    bool start_array(std::size_t) { return Enter(false); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& problem) {
        error_ = problem.what();
        return false;
    }

  private:
    static constexpr std::size_t kUnknownField = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kFieldCount = 32;  // room for every field of the record

    enum class Role { Record, FieldMap, FieldList, Ignored };

    // An open map or list and what its contents are.
    struct Frame {
        Role role = Role::Ignored;
        std::size_t field = kUnknownField;
        std::size_t index = 0;                    // of the next list entry
        std::string entry;                        // the name of the map entry whose value comes next
        std::vector<std::string> refused;         // names of a field's map entries that were left out
        std::set<std::string, std::less<>> keys;  // of an ignored map, and the record's unknown keys
    };

    bool Scalar(const json& value, const std::string* shown = nullptr);
    bool Enter(bool object);
    bool Leave() {
        frames_.pop_back();
        return true;
    }
    bool Twice() {
        error_ = "a map names the same key twice";
        return false;
    }
    // A CBOR negative integer below -2^63: the parser hands it over wrapped round to a non-negative
    // value. No integer field holds it; a float field holds it as the number it is.
    bool BelowAnyInteger(json::number_integer_t wrapped) {
        const auto argument = static_cast<std::uint64_t>(-1 - wrapped);  // the value is -1 - argument
        const std::string shown = argument == std::numeric_limits<std::uint64_t>::max()
                                      ? "-18446744073709551616"
                                      : fmt::format("-{}", argument + 1);
        return Scalar(json(-1.0 - static_cast<double>(argument)), &shown);
    }
    std::size_t FieldOf(std::string_view key) const {
        for (std::size_t field = 0; field < slots_.size(); ++field) {
            if (slots_[field].key == key) {
                return field;
            }
        }
        return kUnknownField;
    }
    // `shown` says what the value is when it is a container (`value` is null) or not what it seems.
    static void Refuse(FieldSlot& slot, const std::string& where, const json* value, const std::string* shown,
                       std::string (*expected)()) {
        slot.skipped.push_back(
            fmt::format("{}: {} is not {}", where, shown ? *shown : Describe(*value), expected()));
    }
    bool Place(const json* value, const std::string* shown);

    int maxDepth_;
    std::vector<FieldSlot> slots_;
    std::vector<Frame> frames_;
    std::size_t pendingField_ = kUnknownField;  // the record's key just read
    std::string notAMap_;
    std::string error_;
};

bool RecordReader::key(json::string_t& name) {
    Frame& frame = frames_.back();
    if (frame.role == Role::Record) {
        pendingField_ = FieldOf(name);
        if (pendingField_ == kUnknownField) {
            return frame.keys.insert(name).second || Twice();
        }
        FieldSlot& slot = slots_[pendingField_];
        if (slot.seen) {
            return Twice();
        }
        slot.seen = true;
        return true;
    }
    if (frame.role == Role::FieldMap) {
        // A repeat of a stored entry shows when it is stored; one of a left-out entry shows here.
        if (!frame.refused.empty() && std::ranges::find(frame.refused, name) != frame.refused.end()) {
            return Twice();
        }
        frame.entry = std::move(name);
        return true;
    }
    return frame.keys.insert(name).second || Twice();
}

bool RecordReader::Scalar(const json& value, const std::string* shown) {
    if (frames_.empty()) {
        notAMap_ = value.type_name();
        return true;
    }
    return Place(&value, shown);
}

bool RecordReader::Enter(bool object) {
    if (static_cast<int>(frames_.size()) >= maxDepth_) {
        error_ = fmt::format("nested deeper than {} levels", maxDepth_);
        return false;
    }
    Frame frame;
    if (frames_.empty()) {
        if (object) {
            frame.role = Role::Record;
        } else {
            notAMap_ = "array";
        }
    } else {
        const Frame& parent = frames_.back();
        const bool forField = parent.role == Role::Record && pendingField_ != kUnknownField;
        const FieldSlot::Shape shape = forField ? slots_[pendingField_].shape : FieldSlot::Shape::Value;
        if (forField && shape == FieldSlot::Shape::Map && object) {
            frame.role = Role::FieldMap;
            frame.field = pendingField_;
        } else if (forField && shape == FieldSlot::Shape::List && !object) {
            frame.role = Role::FieldList;
            frame.field = pendingField_;
        } else {
            static const std::string kObject = "object";
            static const std::string kArray = "array";
            if (!Place(nullptr, object ? &kObject : &kArray)) {
                return false;
            }
        }
    }
    frames_.push_back(std::move(frame));
    return true;
}

// Stores the next value (a scalar, or null for a map or a list now opening, which nothing stores there)
// where the innermost open container says: a field, an entry of a field, or nowhere. False when the value
// repeats a map entry.
bool RecordReader::Place(const json* value, const std::string* shown) {
    Frame& frame = frames_.back();
    switch (frame.role) {
        case Role::Record:
            if (pendingField_ != kUnknownField) {
                FieldSlot& slot = slots_[pendingField_];
                if (!value || slot.shape != FieldSlot::Shape::Value || !slot.store(*value)) {
                    Refuse(slot, std::string(slot.key), value, shown, slot.expected);
                }
            }
            return true;
        case Role::FieldMap: {
            FieldSlot& slot = slots_[frame.field];
            if (!IsValidUtf8(frame.entry)) {
                slot.skipped.push_back(fmt::format("{}: an entry whose name is not UTF-8", slot.key));
            } else {
                // storeEntry takes the name only when it stores the entry.
                const EntryFate fate =
                    value ? slot.storeEntry(std::move(frame.entry), *value) : EntryFate::Refused;
                if (fate == EntryFate::Stored) {
                    return true;
                }
                if (fate == EntryFate::Twice || slot.holds(frame.entry)) {
                    return Twice();
                }
                Refuse(slot, fmt::format("{}[\"{}\"]", slot.key, frame.entry), value, shown,
                       slot.entryExpected);
            }
            frame.refused.push_back(std::move(frame.entry));
            return true;
        }
        case Role::FieldList: {
            FieldSlot& slot = slots_[frame.field];
            if (!value || slot.storeEntry({}, *value) != EntryFate::Stored) {
                Refuse(slot, fmt::format("{}[{}]", slot.key, frame.index), value, shown, slot.entryExpected);
            }
            ++frame.index;
            return true;
        }
        case Role::Ignored:
            return true;
    }
    return true;
}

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
    SavedData record;
    RecordReader reader(record, kMaxSaveNesting);
    try {
        if (!json::sax_parse(bytes.begin(), bytes.end(), &reader, json::input_format_t::cbor)) {
            return Refused(reader.Error().empty() ? "not a CBOR document" : reader.Error());
        }
    } catch (const json::exception& problem) {
        return Refused(problem.what());
    }
    if (!reader.NotAMap().empty()) {
        return Refused(fmt::format("the record is {}, not a map", reader.NotAMap()));
    }
    SaveDecodeResult result;
    result.skipped = reader.Skipped();
    result.record = std::move(record);
    return result;
}

}  // namespace sarvoli
