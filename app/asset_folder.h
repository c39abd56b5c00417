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

// The folder of the drawn art's picture sets, which the build rasterises: `art` beside the executable (the
// build tree), else `art` beside the asset folder (an install's share/games/sarvoli). Empty when neither
// holds a picture set; the game then draws its art as nothing, which a player would notice at once, so it is
// reported by the drawing when a picture is first missed.
std::filesystem::path FindArtFolder(const std::filesystem::path& assetFolder,
                                    const std::filesystem::path& executable);

// The running program's own file, through /proc so that a symbolic link or a relative start finds the
// real place; `fallback` (argv[0]) when /proc cannot say.
std::filesystem::path RunningExecutable(const std::filesystem::path& fallback);

}  // namespace sarvoli::app
