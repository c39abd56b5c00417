#pragma once

#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "engine/core/data_folder.h"
#include "engine/core/data_folder_lock.h"

namespace sarvoli::app {

// The data folder of one game run, kept from every other copy of the game for the run's life. Two copies
// on one folder would each save over the other's progress, so the second one does not start. A player's
// folder that cannot be read, or written, is left exactly as it is: the run plays in a temporary stand-in
// (holding a copy of what could be read) and nothing of it is kept.
class DataFolderClaim {
  public:
    enum class Result {
        Claimed,         // Folder() is this run's
        AlreadyRunning,  // another copy holds the player's folder
        Failed,          // no folder at all; Error() says why
    };

    // The player's folder (--data-dir, else the usual place); a headless run without --data-dir gets a
    // fresh temporary folder instead, so that it never touches a player's progress.
    explicit DataFolderClaim(const Options& options);
    // A temporary folder goes with the claim.
    ~DataFolderClaim();
    DataFolderClaim(const DataFolderClaim&) = delete;
    DataFolderClaim& operator=(const DataFolderClaim&) = delete;

    Result Outcome() const { return result_; }
    const std::string& Error() const { return error_; }
    // Where the run keeps its files: the player's folder, or the stand-in.
    const std::filesystem::path& Folder() const { return folder_; }
    // The folder the player named or has, which the stand-in replaces when Problem() says so.
    const std::filesystem::path& PlayerFolder() const { return playerFolder_; }
    engine::DataFolderProblem Problem() const { return problem_; }

  private:
    void ClaimPlayerFolder();
    // Plays in a temporary folder instead, with copies of the player's files when they can be read.
    void UseStandIn(engine::DataFolderProblem problem, const std::string& reason);
    void CopyReadableFiles() const;

    Result result_ = Result::Failed;
    std::string error_;
    std::filesystem::path playerFolder_;
    std::filesystem::path folder_;
    bool temporary_ = false;
    engine::DataFolderProblem problem_ = engine::DataFolderProblem::None;
    engine::DataFolderLock lock_;
};

}  // namespace sarvoli::app
