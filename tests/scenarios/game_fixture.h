#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "app/automation_state.h"
#include "engine/automation/object_path.h"
#include "engine/core/data_folder.h"
#include "engine/core/settings_store.h"
#include "engine/headless/harness.h"
#include "game/scenes/build_list.h"

namespace sarvoli::testkit {

inline std::shared_ptr<const GameAssets> ShippedGameAssets() {
    static const std::shared_ptr<const GameAssets> assets = [] {
        AssetResult<GameAssets> loaded = LoadGameAssets(SARVOLI_ASSET_DIR);
        EXPECT_TRUE(loaded.Ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
        return std::make_shared<const GameAssets>(std::move(*loaded.value));
    }();
    return assets;
}

// The whole game booted headless on a data folder that outlives one run, so a second Launch is a
// restart of the game on the same save. The player has answered the privacy question in an earlier run;
// tests of the question itself take the answer back with ForgetPrivacyAnswer before they launch.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture() : dataFolder(engine::MakeTemporaryDataFolder()) {
        engine::SettingsStore settings = StoredSettings();
        settings.SetInt("PrivacyPref", 1);
        settings.Save();
    }
    ~GameFixture() override {
        game.reset();
        std::filesystem::remove_all(dataFolder);
    }

    void Launch(SceneOptions options = {}) {
        game.reset();
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(ShippedGameAssets(), std::move(options));
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
    }

    // The stored settings as the next launch finds them.
    engine::SettingsStore StoredSettings() const {
        engine::SettingsStore settings(dataFolder / "settings.json");
        settings.Load();
        return settings;
    }
    void ForgetPrivacyAnswer() const {
        engine::SettingsStore settings = StoredSettings();
        settings.DeleteKey("PrivacyPref");
        settings.Save();
    }

    engine::GameObject* Find(std::string_view path) const {
        return engine::ObjectPath::Resolve(game->world(), path);
    }
    nlohmann::json State() const { return app::DescribeGameState(game->world()); }

    std::filesystem::path dataFolder;
    std::unique_ptr<engine::Harness> game;
};

}  // namespace sarvoli::testkit
