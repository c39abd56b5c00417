#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/environment.h"

namespace engine {

// The home folder of the account that runs the program; nullopt when there is none to tell. Tests hand in
// their own instead of the system's.
using HomeLookup = std::function<std::optional<std::string>()>;

// The home folder the password database gives the effective user (getpwuid_r); nullopt when the
// database has no entry for it or names no home.
std::optional<std::string> PasswordDatabaseHome();

// The folder that keeps the player's progress between runs, created (with its parents) if needed. The
// first of these that is given and not empty wins:
//   1. `flagOverride` (the --data-dir flag),
//   2. $SARVOLI_DATA_DIR,
//   3. $XDG_DATA_HOME/sarvoli (only an absolute XDG_DATA_HOME counts, as the XDG rules say),
//   4. $HOME/.local/share/sarvoli, or the same under the account's home folder when HOME is not set (a
//      session started without a login shell).
// Relative paths are made absolute against the working directory. Returns an empty path and sets
// `error` (naming the folder and the reason) when there is no usable folder.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& flagOverride,
                                        std::string* error = nullptr,
                                        const EnvironmentLookup& environment = ReadProcessEnvironment,
                                        const HomeLookup& accountHome = PasswordDatabaseHome);

// Why a run keeps its files in a stand-in folder rather than in the player's data folder, if it does: the
// folder (or a file in it) cannot be read, or it cannot be written. Either way the run plays without saving
// and leaves the folder as it found it.
enum class DataFolderProblem { None, Unreadable, Unwritable };

// Whether this program can read what `folder` holds: the folder can be listed and every regular file at its
// top can be opened for reading. Empty when it can, else the first reason, naming the path.
std::string DataFolderReadProblem(const std::filesystem::path& folder);

// Whether this program may make and replace files in `folder` (the system's permission check, which a
// read-only file system also fails). Empty when it may, else the reason, naming the path.
std::string DataFolderWriteProblem(const std::filesystem::path& folder);

// A fresh, empty, uniquely named folder under the system's temporary folder, for runs that must never
// touch a player's progress (headless runs, tests). The caller removes it when done. Returns an empty
// path and sets `error` when it cannot be created.
std::filesystem::path MakeTemporaryDataFolder(std::string* error = nullptr);

}  // namespace engine
