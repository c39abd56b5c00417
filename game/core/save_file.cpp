/*
 * Loads, stores and deletes one progress record on disk, and keeps a file it could not fully use.
 * Reading clears leftover temporaries, then loads and decodes the bytes: with no record the file
 * is moved aside, with skipped values it is copied aside, otherwise it stays untouched. Writing
 * encodes the record and hands it to the atomic writer. The path is the only state, so each call
 * works from what is on disk.
 */
#include "game/core/save_file.h"

#include <fmt/format.h>

#include <span>
#include <system_error>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "game/core/save_codec.h"
#include "game/core/saved_data_repair.h"

namespace sarvoli {
namespace {

namespace fs = std::filesystem;

std::string Kept(const fs::path& aside) {
    return aside.empty() ? std::string("it could not be kept") : fmt::format("kept as {}", aside.string());
}

}  // namespace

bool SaveFile::Exists() const {
    std::error_code ignored;
    // Looks at the entry itself without following a link, so a link whose target is gone counts as
    // present and Read does not take it for a new player.
    return fs::exists(fs::symlink_status(path_, ignored));
}

SaveFile::ReadOutcome SaveFile::Read(engine::DateTime now) const {
    RemoveInterruptedWrites();
    ReadOutcome outcome;
    if (!Exists()) {
        return outcome;
    }
    std::string readError;
    const std::optional<std::string> bytes = engine::ReadRegularFile(path_, &readError, kMaxBytes);
    SaveDecodeResult decoded;
    if (bytes) {
        decoded = DecodeSavedData({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    }
    // A failed read leaves `decoded` without a record, so unreadable files and undecodable bytes
    // share this branch; only the logged reason differs.
    if (!decoded.record) {
        outcome.status = Status::Unreadable;
        outcome.keptAside = KeepAside(now, Keeping::Move);
        engine::log::Warning("The save file {} cannot be used ({}); {}, and the game starts afresh.",
                             path_.string(), bytes ? decoded.error : readError, Kept(outcome.keptAside));
        return outcome;
    }
    outcome.record = std::move(decoded.record);
    outcome.status = Status::Loaded;
    if (!decoded.skipped.empty()) {
        outcome.status = Status::Repaired;
        // Copied, not moved: the file still holds the good values, and moving it would leave no
        // save on disk until the next Write.
        outcome.keptAside = KeepAside(now, Keeping::Copy);
        engine::log::Warning(
            "The save file {} loaded with {} value(s) reset to their defaults ({}); the file is {}.",
            path_.string(), decoded.skipped.size(), ListForLog(decoded.skipped), Kept(outcome.keptAside));
    }
    return outcome;
}

bool SaveFile::Write(const SavedData& record) const {
    const std::vector<std::uint8_t> bytes = EncodeSavedData(record);
    const engine::WriteResult written = engine::WriteFileAtomically(path_, std::as_bytes(std::span(bytes)));
    if (!written.ok) {
        engine::log::Error("Progress was not saved, the previous save file is kept: {}", written.error);
    }
    return written.ok;
}

bool SaveFile::Delete() const {
    std::error_code error;
    // Removing a file that is not there sets no error, so Delete then returns true.
    fs::remove(path_, error);
    if (error) {
        engine::log::Error("The save file {} could not be deleted: {}", path_.string(), error.message());
    }
    return !error;
}

void SaveFile::RemoveInterruptedWrites() const {
    // Built with fmt: g++ 12 at -O3 warns falsely (-Wrestrict) about `"." + std::string`.
    const std::string prefix = fmt::format(".{}.", path_.filename().string());
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // Kept copies start with the save's name, not a dot, so they stay. The temporary of a
        // write under way would match, so none may be running.
        if (name.starts_with(prefix) && name.ends_with(".tmp")) {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
}

fs::path SaveFile::AsideName(engine::DateTime now) const {
    const std::string stem =
        fmt::format("{}.corrupt-{:04}{:02}{:02}T{:02}{:02}{:02}", path_.filename().string(), now.Year(),
                    now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    fs::path candidate = path_.parent_path() / stem;
    std::error_code ignored;
    // The stamp is only as fine as a second; a second file within it gets "-2", the next "-3". A
    // rename could otherwise replace an earlier copy.
    for (int repeat = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++repeat) {
        candidate = path_.parent_path() / fmt::format("{}-{}", stem, repeat);
    }
    return candidate;
}

fs::path SaveFile::KeepAside(engine::DateTime now, Keeping keeping) const {
    const fs::path aside = AsideName(now);
    const bool move = keeping == Keeping::Move;
    std::error_code error;
    if (move) {
        fs::rename(path_, aside, error);
    } else {
        fs::copy_file(path_, aside, error);
    }
    if (error) {
        engine::log::Error("The save file {} could not be {} to {}: {}", path_.string(),
                           move ? "moved" : "copied", aside.string(), error.message());
        return {};
    }
    return aside;
}

}  // namespace sarvoli
