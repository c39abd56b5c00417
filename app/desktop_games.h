#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/scene.h"
#include "game/core/screen_texts.h"
#include "platform/playgames/desktop_games_service.h"

namespace sarvoli::app {

// The desktop game's games service in its test mode: the account in `accountFolder` (by default the
// folder "games-account" of the data folder), its screens drawn in `persistent` (the root
// "GamesServiceScreen").
std::shared_ptr<platform::DesktopGamesService> MakeDesktopGamesService(
    engine::Scene& persistent, const std::optional<std::filesystem::path>& accountFolder,
    const ScreenTexts& texts);

}  // namespace sarvoli::app
