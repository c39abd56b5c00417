#pragma once

#include <cstdint>
#include <filesystem>

#include "app/build_list.h"
#include "app/command_line.h"
#include "engine/core/data_folder.h"
#include "engine/core/vec2.h"

namespace sarvoli::app {

// The screen the game is laid out for and sees, in pixels, windowed or not.
inline constexpr engine::Vec2 kViewSize{1280, 720};

// What main worked out before a run starts.
struct RunSetup {
    Options options;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    BuildList buildList;
    // Set when dataFolder stands in for a player's folder that cannot be read or written.
    engine::DataFolderProblem folderProblem = engine::DataFolderProblem::None;
    // The drawn art's picture sets (see FindArtFolder).
    std::filesystem::path artFolder{};
};

}  // namespace sarvoli::app
