#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "platform/playgames/games_service.h"

namespace platform {

// A games-service account kept in a folder, the way the desktop service stores it; two installs pointed at
// the same folder share the account. The folder holds:
//   account.json                  {"name": "..."}, made with a default name when missing
//   saves/<name>/<id>.version     one version of a saved game: its metadata and its bytes
//   achievements.json             {"<id>": {"percent": 100, "unlocked": true}, ...}
// Every file is replaced atomically, so a program killed mid-write leaves the old file or the new one,
// and the temporary file of that write beside them until RemoveInterruptedWrites.
// A version is written beside the one it replaces before that one is removed: whatever moment a write is
// cut, the saved game keeps a whole version. Files that cannot be read (damaged, foreign) are skipped with
// a warning, never trusted.
class GamesAccount {
  public:
    static constexpr std::string_view kDefaultName = "Sarvoli Tester";
    // A version is a few kilobytes of save record; a file far larger is not one of ours.
    static constexpr std::uintmax_t kMaxVersionBytes = 4 * 1024 * 1024;

    explicit GamesAccount(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder_; }
    // The account's name, shown at sign-in.
    std::string Name() const;

    // Saved-game names are the game's own identifiers: letters, digits, '_' and '-' only (1 to 100 of
    // them), so a name can never reach outside the account's folder.
    static bool ValidName(std::string_view name);
    // The saved games that hold at least one readable version, by name.
    std::vector<std::string> SavedGameNames() const;
    // Every readable version of `name`; the files that are not are logged and left alone.
    std::vector<SavedGameMetadata> Versions(const std::string& name) const;
    std::optional<std::vector<std::uint8_t>> ReadData(const std::string& name,
                                                      const std::string& version) const;
    // Adds a version; its metadata, or nothing (and the reason in `error`) when it could not be written.
    std::optional<SavedGameMetadata> AddVersion(const std::string& name, const SavedGameUpdate& update,
                                                const std::vector<std::uint8_t>& bytes, engine::DateTime now,
                                                std::string& error);
    bool RemoveVersion(const std::string& name, const std::string& version);
    // Removes the temporary files of version writes cut short by a kill: those the atomic writer named
    // for a version file, left by a program that no longer runs (another install may be writing now).
    // Nothing else in the folders is touched. Gives how many were removed.
    std::size_t RemoveInterruptedWrites();
    bool DeleteSavedGame(const std::string& name);

    // The record of achievements, by id; an unreadable record reads as empty.
    std::vector<AchievementState> ReadAchievements() const;
    bool WriteAchievements(const std::vector<AchievementState>& achievements, std::string& error);

  private:
    std::filesystem::path SavesFolder(const std::string& name) const { return folder_ / "saves" / name; }
    // "<version>.version" with a valid version name.
    static bool IsVersionFileName(std::string_view fileName);
    // The folders under saves/ with a valid saved-game name, whether or not they hold a version.
    std::vector<std::string> SavedGameFolders() const;
    std::filesystem::path VersionFile(const std::string& name, const std::string& version) const;
    struct ReadVersion {
        SavedGameMetadata metadata;
        std::vector<std::uint8_t> bytes;
    };
    std::optional<ReadVersion> ReadVersionFile(const std::filesystem::path& file) const;
    std::string NewVersionId(const std::string& name, engine::DateTime now) const;

    std::filesystem::path folder_;
};

}  // namespace platform
