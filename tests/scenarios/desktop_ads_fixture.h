#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ad_settings.h"
#include "app/desktop_ads.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli::testkit {

// Scene options whose ad networks are the desktop's simulated ones as shipped.
inline SceneOptions DesktopAdOptions() {
    std::string error;
    const std::optional<app::AdSettings> settings =
        app::ReadAdSettings(std::filesystem::path(SARVOLI_ASSET_DIR) / "ads.json", error);
    EXPECT_TRUE(settings) << error;
    SceneOptions options;
    options.makeAdNetworks = [settings](engine::Scene& persistent) {
        return app::MakeDesktopAdNetworks(persistent, *settings);
    };
    return options;
}

// The desktop game with its simulated networks as shipped (their full-screen test ads included), booted
// to the title screen and driven through the automation driver.
class DesktopAdsFixture : public GameFixture {
  protected:
    DesktopAdsFixture() {
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(ShippedGameAssets(), DesktopAdOptions());
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
        driver = std::make_unique<GameDriver>(*game);
        Run("wait //StartButton 10");
    }

    nlohmann::json Run(std::string_view command) { return driver->Run(command); }

    std::unique_ptr<GameDriver> driver;
};

}  // namespace sarvoli::testkit
