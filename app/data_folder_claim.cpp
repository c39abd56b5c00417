#include "app/data_folder_claim.h"

#include <system_error>

#include "engine/core/log.h"

namespace sarvoli::app {

namespace fs = std::filesystem;

DataFolderClaim::DataFolderClaim(const Options& options) {
    // `--headless` alone skips this branch; `--headless --data-dir d` enters it, because a named
    // folder counts as the player's.
    if (options.dataDir || !options.headless) {
        playerFolder_ = engine::ResolveDataFolder(options.dataDir, &error_);
        if (!playerFolder_.empty()) {
            ClaimPlayerFolder();
        }
        return;
    }
    folder_ = engine::MakeTemporaryDataFolder(&error_);
    temporary_ = !folder_.empty();
    if (temporary_) {
        lock_ = engine::DataFolderLock::Take(folder_);
        result_ = Result::Claimed;
    }
}

DataFolderClaim::~DataFolderClaim() {
    if (temporary_) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

void DataFolderClaim::ClaimPlayerFolder() {
    // Read first: a folder that cannot be read is not even given a lock file.
    if (const std::string unreadable = engine::DataFolderReadProblem(playerFolder_); !unreadable.empty()) {
        UseStandIn(engine::DataFolderProblem::Unreadable, unreadable);
        return;
    }
    // A lock file left by an earlier run can still be opened in a folder that no longer takes new files.
    std::string reason = engine::DataFolderWriteProblem(playerFolder_);
    if (!reason.empty()) {
        UseStandIn(engine::DataFolderProblem::Unwritable, reason);
        return;
    }
    lock_ = engine::DataFolderLock::Take(playerFolder_, &reason);
    switch (lock_.Outcome()) {
        case engine::DataFolderLock::Result::Held:
            folder_ = playerFolder_;
            result_ = Result::Claimed;
            break;
        case engine::DataFolderLock::Result::HeldByAnother:
            // folder_ stays empty and temporary_ false, so the destructor deletes nothing that the
            // other copy is using.
            result_ = Result::AlreadyRunning;
            break;
        case engine::DataFolderLock::Result::CannotCreate:
            UseStandIn(engine::DataFolderProblem::Unwritable, reason);
            break;
    }
}

void DataFolderClaim::UseStandIn(engine::DataFolderProblem problem, const std::string& reason) {
    folder_ = engine::MakeTemporaryDataFolder(&error_);
    if (folder_.empty()) {
        return;
    }
    temporary_ = true;
    problem_ = problem;
    result_ = Result::Claimed;
    if (problem == engine::DataFolderProblem::Unwritable) {
        CopyReadableFiles();
    }
    engine::log::Warning("The data folder {} cannot be {} ({}); this run plays without saving.",
                         playerFolder_.string(),
                         problem == engine::DataFolderProblem::Unreadable ? "read" : "written", reason);
}

void DataFolderClaim::CopyReadableFiles() const {
    std::error_code failure;
    for (fs::directory_iterator entry(playerFolder_, failure); !failure && entry != fs::directory_iterator();
         entry.increment(failure)) {
        std::error_code ignored;
        // is_regular_file follows links, so the second test is what keeps a link to a file out.
        // Subfolders are skipped too, and a file that fails to copy does not stop the rest.
        if (entry->is_regular_file(ignored) && !entry->is_symlink(ignored)) {
            fs::copy_file(entry->path(), folder_ / entry->path().filename(), ignored);
        }
    }
}

}  // namespace sarvoli::app
