#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

inline constexpr std::uintmax_t kDefaultReadLimitBytes = 16 * 1024 * 1024;

// The whole content of a regular file (a symbolic link to one is followed), or nullopt with a reason
// naming the path in `error`. Files that come from outside (the save, the stored settings, the assets)
// are read only through here, so that none of them can stall or exhaust the game:
// - anything but a regular file is refused before it is opened: a named pipe would block the open until
//   a writer comes, a device may never end;
// - the open itself never blocks, and the opened file is checked again, in case the name was swapped
//   between the check and the open;
// - a file larger than `maxBytes`, or one that grows past it while it is read, is refused.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::string* error = nullptr,
                                           std::uintmax_t maxBytes = kDefaultReadLimitBytes);

}  // namespace engine
