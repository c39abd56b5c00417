/*
 * Keeps typed settings in a sorted in-memory map and moves them to and from a JSON file. Load
 * passes the file's text through ReadText, which judges each entry on its own with ReadEntry, and
 * KeepCorruptFile then preserves the file if anything was rejected. Getters and setters touch only
 * the map, so a change reaches the disk when Save sends WriteText's output to the atomic writer.
 */
#include "engine/core/settings_store.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/atomic_file.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kIntField = "int";
constexpr const char* kStringField = "string";

// A settings file is a few hundred bytes; a larger one is not ours.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
// A file of many bad entries gets a warning for the first few and a count of the rest.
constexpr std::size_t kListedBadEntries = 8;

// The number as an int, or nullopt when it is not an integer in the int range.
std::optional<int> ReadInt(const json& number) {
    // The range test comes before the cast, so 3000000000, which fits 64 bits but not an int, is
    // rejected instead of being narrowed to another number.
    const std::optional<std::int64_t> value = JsonInteger(number);
    return value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max()
               ? std::optional<int>(static_cast<int>(*value))
               : std::nullopt;
}

// The value of one entry, or nullopt when it is not {"int": <int>} or {"string": <text>}.
std::optional<SettingsStore::Value> ReadEntry(const json& entry) {
    // Exactly one member is required: {"int": 1, "string": "a"} has two and is rejected, since its
    // type would be ambiguous.
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    // Once "int" is present its result is final, so an out-of-range number makes the whole entry
    // unusable.
    if (const auto field = entry.find(kIntField); field != entry.end()) {
        return ReadInt(*field);
    }
    if (const auto field = entry.find(kStringField); field != entry.end() && field->is_string()) {
        return field->get<std::string>();
    }
    return std::nullopt;
}

// "<name>.corrupt", or "<name>.corrupt-2" and so on when an earlier bad file already has that name.
std::filesystem::path UnusedAsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::error_code ignored;
    // symlink_status looks at the link itself, so a dangling symlink also counts as a taken name.
    // With ".corrupt" and ".corrupt-2" present the loop ends at ".corrupt-3". A status error reads
    // as "does not exist" and ends the loop.
    for (int repeat = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)); ++repeat) {
        aside = file;
        aside += fmt::format(".corrupt-{}", repeat);
    }
    return aside;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

bool SettingsStore::Load() {
    // All results of an earlier Load are reset before the first return, so a missing file leaves
    // an empty, undamaged store.
    values_.clear();
    keptAside_.clear();
    damaged_ = false;
    std::error_code failure;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, failure))) {
        return true;
    }
    std::string error;
    const std::optional<std::string> text = ReadRegularFile(file_, &error, kMaxFileBytes);
    if (!text) {
        log::Warning("settings: {}; starting with empty settings", error);
    }
    std::size_t badEntries = 0;
    // An unreadable file and unusable text both end up as nullopt here and share the path that
    // moves the file away.
    std::optional<Values> values = text ? ReadText(*text, file_, badEntries) : std::nullopt;
    if (!values) {
        KeepCorruptFile(false);
        return false;
    }
    values_ = std::move(*values);
    if (badEntries > 0) {
        KeepCorruptFile(true);
    }
    return badEntries == 0;
}

std::optional<SettingsStore::Values> SettingsStore::ReadText(std::string_view text,
                                                             const std::filesystem::path& file,
                                                             std::size_t& badEntries) {
    // The count stays 0 when the text is rejected as a whole, so callers must check for nullopt
    // and not rely on the count alone.
    badEntries = 0;
    const JsonReadResult read = ReadJson(text);
    if (!read.Ok()) {
        log::Warning("settings: {}:{}:{}: not valid JSON: {}; starting with empty settings", file.string(),
                     read.problem.line, read.problem.column, read.problem.reason);
        return std::nullopt;
    }
    if (!read.document->is_object()) {
        log::Warning("settings: {} holds {}, not an object of settings; starting with empty settings",
                     file.string(), DescribeJson(*read.document));
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, entry] : read.document->items()) {
        // The increment sits in the else condition, so bad entries past the listing limit are
        // still counted, just not logged one by one. With 11 bad entries, 8 are named and the
        // final warning reports 3 more.
        if (auto value = ReadEntry(entry)) {
            values.emplace(key, std::move(*value));
        } else if (++badEntries <= kListedBadEntries) {
            log::Warning("settings: {}: ignoring key {} with unusable value {}", file.string(),
                         JsonStart(json(key)), DescribeJson(entry));
        }
    }
    if (badEntries > kListedBadEntries) {
        log::Warning("settings: {}: ignoring {} more keys with unusable values", file.string(),
                     badEntries - kListedBadEntries);
    }
    return values;
}

std::string SettingsStore::WriteText(const Values& values) {
    // Starting from an explicit object makes an empty map come out as {}. A default json value is
    // null, which ReadText would reject on the next Load.
    json document = json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            // The doubled braces make a list holding one name-value pair, which the JSON library
            // turns into an object such as {"int": 250}.
            document[key] = {{kIntField, *number}};
        } else {
            document[key] = {{kStringField, std::get<std::string>(value)}};
        }
    }
    // The library's default error handler throws on invalid UTF-8; with replace, one bad string
    // cannot stop the other settings from being written.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Has to run before the next Save, which would overwrite the only copy of the rejected data.
void SettingsStore::KeepCorruptFile(bool keepOriginal) {
    // Set before the file is touched, so the damage is reported even when the copy or rename
    // fails; keptAside_ then stays empty.
    damaged_ = true;
    const std::filesystem::path aside = UnusedAsideName(file_);
    std::error_code failure;
    if (keepOriginal) {
        std::filesystem::copy_file(file_, aside, failure);
    } else {
        std::filesystem::rename(file_, aside, failure);
    }
    if (failure) {
        log::Error("settings: cannot keep the unusable file {} as {}: {}", file_.string(), aside.string(),
                   failure.message());
    } else {
        keptAside_ = aside;
        log::Warning("settings: kept the unusable file as {}", aside.string());
    }
}

// Leaves damaged_ and keptAside_ alone, so saving before the player has been told does not lose
// the report.
bool SettingsStore::Save() const {
    const WriteResult result = WriteFileAtomically(file_, WriteText(values_));
    if (!result.ok) {
        log::Error("settings not saved: {}", result.error);
    }
    return result.ok;
}

// True for a value of either type, so GetInt can still return its fallback for a key that exists.
bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// The map's transparent comparator allows lookup by string_view without building a string. The
// returned pointer refers into values_ and must not be kept across changes to that entry; the
// getters copy from it at once.
template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    const std::string* text = Find<std::string>(key);
    return text ? *text : std::move(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    // Erasing through the iterator avoids building a std::string for the key, and a missing key is
    // a no-op.
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

}  // namespace engine
