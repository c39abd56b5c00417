#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/date_time.h"
#include "game/model/saved_data.h"

namespace sarvoli {

// The local save file: one encoded SavedData. Writing replaces the file atomically, so a crash or a full
// disk in the middle of a save leaves the previous file as it was. A file that is there but unusable is
// never thrown away: it is kept beside the save, named "<save>.corrupt-<local time>".
class SaveFile {
  public:
    // A record is a few kilobytes; anything much larger is not one of ours.
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

    enum class Status {
        Missing,     // no file: a new player
        Loaded,      // every field read
        Repaired,    // read, but some fields fell back to defaults; a copy of the file was kept
        Unreadable,  // could not be read or decoded; the file was moved aside
    };

    struct ReadOutcome {
        Status status = Status::Missing;
        std::optional<SavedData> record;  // for Loaded and Repaired
        std::filesystem::path keptAside;  // where the bad file (or its copy) went, when it could be kept
    };

    explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;

    // `now` names the kept copy of a bad file. Problems are logged as warnings naming the path. Also
    // removes what an interrupted save left behind.
    ReadOutcome Read(engine::DateTime now) const;
    // Logs the path and the reason when the file cannot be written; the previous file is then unchanged.
    bool Write(const SavedData& record) const;
    // Logs the path and the reason when an existing file cannot be deleted.
    bool Delete() const;

  private:
    // A save killed before its rename leaves its temporary file (".savedata.dat.<pid>.<n>.tmp", the atomic
    // writer's naming) beside the save; the file itself is intact, so the leftovers are only clutter.
    void RemoveInterruptedWrites() const;
    // A name beside the save that no file has yet.
    std::filesystem::path AsideName(engine::DateTime now) const;
    // The bad file goes (or a copy of it, while its record is still used) to a name of AsideName; empty
    // when that fails, which is logged.
    enum class Keeping { Move, Copy };
    std::filesystem::path KeepAside(engine::DateTime now, Keeping keeping) const;

    std::filesystem::path path_;
};

}  // namespace sarvoli
