#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/picture_decoder.h"
#include "game/ads/ads_manager.h"
#include "game/assets/game_assets.h"
#include "game/core/constants.h"
#include "platform/analytics/analytics_service.h"
#include "platform/android/notification_service.h"
#include "platform/http/http_client.h"
#include "platform/playgames/games_service.h"

namespace sarvoli {

class ProgressManager;

struct SceneOptions {
    double introSeconds = 5;  // how long the intro splash shows; scripts may shorten it
    // The content scene opened once the save is loaded; designers and scripts may go straight to a level.
    std::string firstScene = std::string(Constants::TitleScreen);
    // With a level number, that level's button values are handed over before the first scene opens.
    std::optional<int> firstLevel;
    // Changes the loaded progress before the first scene opens (tools: a bot's player profile).
    std::function<void(ProgressManager&)> afterLoad;
    // Makes the two advertisement networks, with whatever the persistent scene needs to show their ads.
    // Without it the networks are the test ones, which report nothing until a test drives them.
    std::function<AdsManager::Wiring(engine::Scene& persistent)> makeAdNetworks;
    // Makes the games service, with whatever the persistent scene needs to draw its screens. Without it the
    // game runs as on a device without the games service: nothing is offered and nobody signs in.
    std::function<std::shared_ptr<platform::IGamesService>(engine::Scene& persistent)> makeGamesService;
    // The network, for the remote documents; without one the run plays on the built-in configuration.
    std::shared_ptr<platform::HttpClient> http;
    // Turns the promoted games' downloaded pictures into pixels; without one their panels keep the
    // template's picture and fetch none.
    std::shared_ptr<engine::PictureDecoder> pictures;
    // Where the reminder is scheduled and where analytics events go. Without them the player's quit
    // schedules nothing and the events go nowhere.
    std::function<std::shared_ptr<platform::INotificationService>(engine::World&)> makeNotifications;
    std::function<std::shared_ptr<platform::IAnalytics>(engine::World&)> makeAnalytics;
    // Replaces the configuration address of the assets (testers and tests point it at their own server).
    std::optional<std::string> configUrl;
    // Replaces both languages' promoted-games list addresses of the assets.
    std::optional<std::string> promoUrl;
};

// The game's scenes in build order: 0 start, 1 persistent, 2 "TitleScreen", 3 intro, then the content
// scenes. The builders keep `assets` alive for as long as the scenes can be loaded.
std::vector<engine::SceneDefinition> MakeGameBuildList(std::shared_ptr<const GameAssets> assets,
                                                       SceneOptions options = {});

}  // namespace sarvoli
