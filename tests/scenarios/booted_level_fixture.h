#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/automation_state.h"
#include "engine/automation/object_path.h"
#include "engine/headless/harness.h"
#include "engine/ui/ui_system.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/level/tap_manager.h"
#include "game/scenes/build_list.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli::testkit {

// The whole game booted headless straight into a level, the way `sarvoli --level N` starts it.
class BootedLevelFixture : public ::testing::Test {
  protected:
    // `level` 0 plays the scene's own values. `prepare` changes the player's progress before the level opens.
    void Launch(int level = 1, std::function<void(ProgressManager&)> prepare = {}, std::uint64_t seed = 1) {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.firstScene = "Gameplay";
        if (level > 0) {
            options.firstLevel = level;
        }
        options.afterLoad = std::move(prepare);
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(ShippedGameAssets(), options);
        config.seed = seed;
        game = std::make_unique<engine::Harness>(std::move(config));
        ASSERT_TRUE(game->RunUntil([this] { return Level() != nullptr; }, 5)) << "the level did not open";
    }

    GameStates* Level() const { return game->world().FindObjectOfType<GameStates>(); }
    TapManager* Counter() const { return game->world().FindObjectOfType<TapManager>(); }
    engine::GameObject* Find(std::string_view path) const {
        return engine::ObjectPath::Resolve(game->world(), path);
    }
    nlohmann::json State() const { return app::DescribeGameState(game->world()); }

    std::unique_ptr<engine::Harness> game;
};

// Progress of a player who has seen the level's tutorial.
inline void TutorialSeen(ProgressManager& progress) {
    progress.gameTutsDone = true;
    progress.comboExplain = true;
}

}  // namespace sarvoli::testkit
