#pragma once

#include <filesystem>

#include "app/command_line.h"

namespace sarvoli::app {

// Tells the player at the desktop, in a small window in the language of the progress kept in
// `playerFolder` (the system's language when it has none), that another copy of the game has that folder.
// Reads the folder and the game's texts, writes nothing; returns when the player closes the window.
void ShowAlreadyRunningWindow(const Options& options, const std::filesystem::path& playerFolder);

}  // namespace sarvoli::app
