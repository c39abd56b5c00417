#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// The game's stored settings and progress: integer and string values by key, kept in one file. Changes
// live in memory until Save(), which replaces the file atomically.
//
// The file is a JSON object with one entry per key, each naming its type:
//   {"coins": {"int": 250}, "playerName": {"string": "Ayu"}}
// Keys are written in sorted order. Strings are UTF-8; bytes that are not valid UTF-8 are saved as U+FFFD.
class SettingsStore {
  public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit SettingsStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    // Replaces the values in memory with the file's. A missing file gives an empty store. A file that
    // cannot be used at all (not a regular file, over 1 MB, not a JSON object, nested too deep) is moved
    // aside with a warning and the store starts empty; a file with some unusable entries keeps the usable
    // ones, warns about the bad ones and leaves a copy of itself aside. The name aside is "<name>.corrupt",
    // or "<name>.corrupt-2" and on when an earlier one is there, so no kept file is ever replaced. Returns
    // false when anything was unusable.
    bool Load();
    // Whether the last Load found anything unusable: true once, for whoever tells the player, then false.
    bool TakeFoundDamage() { return std::exchange(damaged_, false); }
    // Where the last Load kept the unusable file (or its copy); empty when nothing was kept.
    const std::filesystem::path& KeptAside() const { return keptAside_; }
    // Writes every value to the file atomically. A failure is logged with the path and the reason, the old
    // file is kept, and the values stay in memory.
    bool Save() const;

    bool HasKey(std::string_view key) const;
    // `fallback` when the key is missing or holds a string.
    int GetInt(std::string_view key, int fallback = 0) const;
    // `fallback` when the key is missing or holds an integer.
    std::string GetString(std::string_view key, std::string fallback = "") const;
    // A key holds one value of one type: setting it replaces whatever it held.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll() { values_.clear(); }

    // The values of a settings file's text, as Load reads them: nullopt when the text cannot be used at all,
    // else the usable entries, with `badEntries` counting the others. Problems are logged as warnings that
    // name `file`.
    static std::optional<Values> ReadText(std::string_view text, const std::filesystem::path& file,
                                          std::size_t& badEntries);
    // The text Save writes for `values`.
    static std::string WriteText(const Values& values);

  private:
    // The value of `key` when it holds a T, else nullptr.
    template <typename T>
    const T* Find(std::string_view key) const;
    // Moves the unusable file aside (or copies it, when `keepOriginal`) so the player's data survives.
    void KeepCorruptFile(bool keepOriginal);

    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    bool damaged_ = false;
    Values values_;
};

}  // namespace engine
