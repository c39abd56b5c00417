#pragma once

#include <filesystem>
#include <system_error>

#include "engine/core/data_folder.h"

namespace sarvoli::bot {

// A data folder of its own for each game a bot plays, removed afterwards, so games never meet.
struct TemporaryFolder {
    TemporaryFolder() : path(engine::MakeTemporaryDataFolder()) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace sarvoli::bot
