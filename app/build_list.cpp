/*
 * Turns the command-line options into the list of scenes the program boots with. MakeBuildList
 * loads the assets and the ad settings, SceneOptionsFor gathers the start scene and the desktop or
 * browser services, and the game's own MakeGameBuildList makes the scenes from both. The services
 * that need a world or a scene are passed as factories, to be called once one exists.
 */
#include "app/build_list.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "app/bot/bot_session.h"
#include "app/desktop_ads.h"
#include "app/desktop_games.h"
#include "app/gallery.h"
#include "engine/core/world.h"
#include "engine/sdl/sdl_picture_decoder.h"
#include "game/assets/game_assets.h"
#include "game/core/constants.h"
#include "game/scenes/build_list.h"
#include "platform/analytics/file_analytics.h"
#include "platform/android/desktop_notifications.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/no_network_http_client.h"
#else
#include "platform/http/curl_http_client.h"
#endif

namespace sarvoli::app {
namespace {

// Long enough for the splash to be drawn once, short enough that scripts need not wait for it.
constexpr double kShortIntroSeconds = 0.5;

// The reminder's schedule and the analytics events are kept in files of the data folder.
void AddDesktopServices(SceneOptions& scenes) {
    // The data folder and clock are taken from the world handed in, so the service keeps time by
    // that world's clock, a virtual one included.
    scenes.makeNotifications = [](engine::World& world) {
        return std::make_shared<platform::DesktopNotifications>(world.application().PersistentDataPath(),
                                                                world.clock());
    };
    scenes.makeAnalytics = [](engine::World& world) {
        return std::make_shared<platform::FileAnalytics>(world.application().PersistentDataPath());
    };
}

SceneOptions SceneOptionsFor(const Options& options, AdSettings ads,
                             std::shared_ptr<const GameAssets> assets) {
    SceneOptions scenes;
    if (options.skipIntro) {
        scenes.introSeconds = kShortIntroSeconds;
    }
    if (options.level) {
        scenes.firstScene = std::string(Constants::GamePlay);
        scenes.firstLevel = options.level;
    }
    // Comes after the level, so with both flags the minigame is the first scene while firstLevel
    // stays set. ReadMinigame lets through only "bowl" and "wheel", so anything other than "bowl"
    // is the wheel.
    if (options.minigame) {
        scenes.firstScene =
            std::string(*options.minigame == "bowl" ? Constants::BowlCleaning : Constants::BonusStage);
    }
    // The factories outlive this call, so they capture copies of the settings and a shared pointer
    // to the assets, never references to the parameters.
    scenes.makeAdNetworks = [ads](engine::Scene& persistent) {
        return MakeDesktopAdNetworks(persistent, ads);
    };
    scenes.makeGamesService = [account = options.gamesAccount, assets](engine::Scene& persistent) {
        return MakeDesktopGamesService(persistent, account, assets->screens);
    };
#if defined(__EMSCRIPTEN__)
    scenes.http = std::make_shared<platform::NoNetworkHttpClient>();
#else
    scenes.http = std::make_shared<platform::CurlHttpClient>();
#endif
    scenes.pictures = std::make_shared<engine::SdlPictureDecoder>();
    AddDesktopServices(scenes);
    scenes.configUrl = options.configUrl;
    scenes.promoUrl = options.promoUrl;
    // An unset profile does not compare equal, and other profiles have no effect on a window.
    if (options.profile == "owned-all") {
        scenes.afterLoad = bot::OwnEverything;  // a window shows the shop as a player who bought it all
    }
    return scenes;
}

}  // namespace

// `assetDir` must be set by now: value() throws on an empty optional.
std::shared_ptr<const GameAssets> LoadAssets(const Options& options, std::string& error) {
    AssetResult<GameAssets> assets = LoadGameAssets(options.assetDir.value());
    if (!assets.Ok()) {
        // Just the first problem is passed on, with a general sentence for a failure that lists
        // none.
        error = assets.errors.empty() ? "the game's assets could not be read" : assets.errors.front();
        return nullptr;
    }
    return std::make_shared<const GameAssets>(std::move(*assets.value));
}

BuildList MakeBuildList(const Options& options, std::string& error) {
    // The gallery uses none of the game's files, so it opens even when they are missing or broken.
    if (options.gallery) {
        return {MakeGalleryScene()};
    }
    std::shared_ptr<const GameAssets> assets = LoadAssets(options, error);
    if (!assets) {
        return {};
    }
    std::optional<AdSettings> ads =
        ReadAdSettings(std::filesystem::path(options.assetDir.value()) / "ads.json", error);
    if (!ads) {
        return {};
    }
    // Takes its own share of the assets here, before the next line moves this pointer away.
    SceneOptions scenes = SceneOptionsFor(options, std::move(*ads), assets);
    return MakeGameBuildList(std::move(assets), std::move(scenes));
}

}  // namespace sarvoli::app
