#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sarvoli::app {

// The folder of the game's data files. A designer's `--assets DIR` is the only place looked at when given;
// otherwise the folder beside the executable (the build tree) and then `../share/games/sarvoli/assets` from
// the executable's folder (an install, `games/` or `bin/` of its prefix, wherever the prefix was moved to).
// Empty, with `error` naming every place looked at, when none holds the game's catalogue.
std::filesystem::path FindAssetFolder(const std::optional<std::filesystem::path>& given,
                                      const std::filesystem::path& executable, std::string& error);

// The running program's own file, through /proc so that a symbolic link or a relative start finds the
// real place; `fallback` (argv[0]) when /proc cannot say.
std::filesystem::path RunningExecutable(const std::filesystem::path& fallback);

}  // namespace sarvoli::app
