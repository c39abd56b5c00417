#include "engine/core/settings_store.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kIntField = "int";
constexpr const char* kStringField = "string";

// The number as an int, or nullopt when it is not an integer in the int range. The parser keeps
// non-negative integers as unsigned and negative ones as signed.
std::optional<int> ReadInt(const json& number) {
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(value))
                   : std::nullopt;
    }
    if (number.is_number_integer()) {
        const auto value = number.get<std::int64_t>();
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(value))
                   : std::nullopt;
    }
    return std::nullopt;
}

// The value of one entry, or nullopt when it is not {"int": <int>} or {"string": <text>}.
std::optional<std::variant<int, std::string>> ReadEntry(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    if (const auto field = entry.find(kIntField); field != entry.end()) {
        return ReadInt(*field);
    }
    if (const auto field = entry.find(kStringField); field != entry.end() && field->is_string()) {
        return field->get<std::string>();
    }
    return std::nullopt;
}

// The file's top-level object, or nullopt with the reason in `error`.
std::optional<json> ReadDocument(const std::filesystem::path& file, std::string& error) {
    const auto text = ReadWholeFile(file, &error);
    if (!text) {
        return std::nullopt;
    }
    try {
        json document = json::parse(*text);
        if (document.is_object()) {
            return document;
        }
        error =
            fmt::format("{} holds a JSON {}, not an object of settings", file.string(), document.type_name());
    } catch (const json::parse_error& failure) {
        error = fmt::format("{} is not valid JSON: {}", file.string(), failure.what());
    }
    return std::nullopt;
}

std::filesystem::path CorruptCopyPath(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    return aside;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

bool SettingsStore::Load() {
    values_.clear();
    std::error_code failure;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, failure))) {
        return true;
    }
    std::string error;
    const std::optional<json> document = ReadDocument(file_, error);
    if (!document) {
        log::Warning("settings: {}; starting with empty settings", error);
        KeepCorruptFile(false);
        return false;
    }
    bool allUsable = true;
    for (const auto& [key, entry] : document->items()) {
        if (auto value = ReadEntry(entry)) {
            values_.emplace(key, std::move(*value));
        } else {
            log::Warning("settings: {}: ignoring key \"{}\" with unusable value {}", file_.string(), key,
                         entry.dump(-1, ' ', false, json::error_handler_t::replace));
            allUsable = false;
        }
    }
    if (!allUsable) {
        KeepCorruptFile(true);
    }
    return allUsable;
}

void SettingsStore::KeepCorruptFile(bool keepOriginal) const {
    const std::filesystem::path aside = CorruptCopyPath(file_);
    std::error_code failure;
    if (keepOriginal) {
        std::filesystem::copy_file(file_, aside, std::filesystem::copy_options::overwrite_existing, failure);
    } else {
        std::filesystem::rename(file_, aside, failure);
    }
    if (failure) {
        log::Error("settings: cannot keep the unusable file {} as {}: {}", file_.string(), aside.string(),
                   failure.message());
    } else {
        log::Warning("settings: kept the unusable file as {}", aside.string());
    }
}

bool SettingsStore::Save() const {
    json document = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = {{kIntField, *number}};
        } else {
            document[key] = {{kStringField, std::get<std::string>(value)}};
        }
    }
    const std::string text = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    const WriteResult result = WriteFileAtomically(file_, text);
    if (!result.ok) {
        log::Error("settings not saved: {}", result.error);
    }
    return result.ok;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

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
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

}  // namespace engine
