// The browser page's program: the same game as the desktop's window, one frame per frame of the page.
// The page (web/index.html) mounts the player's folder and reads it back before main runs; main sets the
// game up, hands its frames to the page's loop and returns, and the game lives as long as the page.

#include <emscripten.h>
#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/build_list.h"
#include "app/command_line.h"
#include "app/data_folder_claim.h"
#include "app/driver_hooks.h"
#include "app/run_setup.h"
#include "engine/audio/audio_mixer.h"
#include "engine/automation/driver.h"
#include "engine/core/world.h"
#include "engine/sdl/adjustable_clock.h"
#include "engine/sdl/sdl_audio_output.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/sdl_window_backend.h"
#include "engine/sdl/ttf_text_measurer.h"
#include "engine/ui/ui_system.h"
#include "platform/web/browser_storage.h"

namespace {

using sarvoli::app::Options;

// Where the page puts the game's files: its data and drawn art beside the program, the player's folder in
// IndexedDB.
constexpr std::string_view kAssetFolder = "/assets";
constexpr std::string_view kPlayerFolder = "/data";
constexpr std::string_view kArtFolder = "/art";
// The page's loop calls a frame on every second display frame: the game asks for 30 a second.
constexpr int kDisplayFramesPerGameFrame = 2;

// A script's frames are as long as a headless run's, and run as fast as the page draws them.
constexpr double kDriverFrameSeconds = 1.0 / 30;

// Everything a running page holds. It is made once and never destroyed: the page ends the program.
struct PageGame {
    std::unique_ptr<engine::SdlSession> session;
    std::shared_ptr<engine::AdjustableClock> clock;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::SdlWindowBackend> window;
    std::unique_ptr<engine::Driver> driver;
    std::string lastAnswer;
};

// The one game of the page: the page's loop and the driver's entry point reach it through here.
PageGame* pageGame = nullptr;

engine::DriverHooks PageDriverHooks(PageGame& game) {
    engine::DriverHooks hooks = sarvoli::app::CommonDriverHooks(*game.world);
    hooks.runFrame = [&game] { game.window->RunFrameOf(kDriverFrameSeconds); };
    hooks.setClock = [&game](engine::DateTime time) { game.clock->Set(time); };
    hooks.advanceClock = [&game](engine::TimeSpan span) { game.clock->Advance(span); };
    hooks.screenshot = [&game](const std::string& file) { return game.window->Screenshot(file); };
    hooks.windowScreenshot = [&game](const std::string& file) { return game.window->WindowScreenshot(file); };
    hooks.frameStats = &game.window->FrameStatistics();
    hooks.textureBytes = [&game] { return game.window->TextureBytes(); };
    return hooks;
}

void RunPageFrame(void* game) {
    static_cast<PageGame*>(game)->window->RunFrame();
}

int Fail(const std::string& error) {
    fmt::print(stderr, "sarvoli: cannot start the game: {}\n", error);
    return 1;
}

}  // namespace

// One driver command from the page's script (window.sarvoli.drive); its answer, one line of JSON, stays
// valid until the next command.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sarvoli_drive(const char* line) {
    if (pageGame == nullptr) {
        return R"({"ok": false, "error": "the game has not started"})";
    }
    pageGame->lastAnswer = pageGame->driver->Execute(line);
    return pageGame->lastAnswer.c_str();
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const sarvoli::app::ParseResult parsed = sarvoli::app::ParseCommandLine(args);
    if (!parsed.options) {
        return Fail(parsed.error);
    }
    Options options = *parsed.options;
    options.assetDir = std::string(kAssetFolder);
    options.dataDir = std::string(kPlayerFolder);
    std::string error;
    sarvoli::app::BuildList buildList = sarvoli::app::MakeBuildList(options, error);
    if (buildList.empty()) {
        return Fail(error);
    }
    const sarvoli::app::DataFolderClaim claim(options);
    if (claim.Outcome() != sarvoli::app::DataFolderClaim::Result::Claimed) {
        return Fail(claim.Error());
    }
    platform::KeepWritesInBrowserStorage();

    auto* game = new PageGame;
    game->session = engine::SdlSession::Start(engine::SdlSession::Video::Windowed, &error);
    if (!game->session) {
        return Fail(error);
    }
    game->clock = std::make_shared<engine::AdjustableClock>();
    const std::uint64_t seed = options.seed.value_or(static_cast<std::uint64_t>(emscripten_get_now()));
    game->world = std::make_unique<engine::World>(
        engine::WorldConfig{std::move(buildList), claim.Folder(), game->clock, seed});
    engine::World& world = *game->world;
    world.Module<engine::AudioMixer>().SetOutput(engine::SdlAudioOutput::Open());
    world.Module<engine::UiSystem>().SetTextMeasurer(std::make_shared<engine::TtfTextMeasurer>());
    engine::WindowSettings windowSettings;
    windowSettings.width = static_cast<int>(sarvoli::app::kViewSize.x);
    windowSettings.height = static_cast<int>(sarvoli::app::kViewSize.y);
    windowSettings.artFolder = std::string(kArtFolder);
    windowSettings.sleepsOutFrames = false;
    game->window = engine::SdlWindowBackend::Open(world, windowSettings, &error);
    if (!game->window) {
        return Fail(error);
    }
    world.application().SetFolderProblem(claim.Problem());
    world.Boot();
    game->driver = std::make_unique<engine::Driver>(world, PageDriverHooks(*game));
    pageGame = game;
    emscripten_set_main_loop_arg(RunPageFrame, game, 0, 0);
    emscripten_set_main_loop_timing(EM_TIMING_RAF, kDisplayFramesPerGameFrame);
    return 0;
}
