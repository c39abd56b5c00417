#include "app/windowed_run.h"

#include <fmt/core.h>

#include <iostream>
#include <memory>

#include "app/app_icon.h"
#include "app/build_list.h"
#include "app/driver_hooks.h"
#include "app/line_reader.h"
#include "app/window_placement_store.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_render_worker.h"
#include "engine/core/world.h"
#include "engine/sdl/adjustable_clock.h"
#include "engine/sdl/sdl_audio_output.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/sdl_window_backend.h"
#include "engine/sdl/ttf_text_measurer.h"
#include "engine/ui/ui_system.h"
#include "platform/android/android_platform.h"
#include "platform/android/desktop_opener.h"

namespace sarvoli::app {
namespace {

// The driver on the main thread, fed by the reader thread; between commands the window runs on.
void Drive(engine::World& world, engine::SdlWindowBackend& window, engine::AdjustableClock& clock) {
    engine::DriverHooks hooks = CommonDriverHooks(world);
    hooks.runFrame = [&window] { window.RunFrame(); };
    hooks.setClock = [&clock](engine::DateTime time) { clock.Set(time); };
    hooks.advanceClock = [&clock](engine::TimeSpan span) { clock.Advance(span); };
    hooks.screenshot = [&window](const std::string& file) { return window.Screenshot(file); };
    hooks.windowScreenshot = [&window](const std::string& file) { return window.WindowScreenshot(file); };
    hooks.frameStats = &window.FrameStatistics();
    hooks.textureBytes = [&window] { return window.TextureBytes(); };
    hooks.artSet = [&window] { return window.ArtSet(); };
    engine::Driver driver(world, std::move(hooks));
    LineReader commands;
    while (!driver.Finished() && !world.application().QuitRequested()) {
        if (std::optional<std::string> line = commands.Next()) {
            std::cout << driver.Execute(*line) << '\n' << std::flush;
        } else if (commands.Ended()) {
            break;
        } else {
            window.RunFrame();
        }
    }
}

// The window shows the game's own icon. Without it the desktop shows a generic one, which is no reason
// not to play, so a failure here is silent.
void ShowIcon(SDL_Window* window) {
    constexpr int kWindowIconSize = 64;
    std::string ignored;
    if (const auto icon = DrawAppIcon(kWindowIconSize, ignored)) {
        // SDL copies the pixels and never writes to the surface it is given.
        SDL_SetWindowIcon(window, const_cast<SDL_Surface*>(&icon->Surface()));
    }
}

}  // namespace

int RunWindowed(const RunSetup& setup) {
    const Options& options = setup.options;
    std::string error;
    const auto session = engine::SdlSession::Start(engine::SdlSession::Video::Windowed, &error);
    if (!session) {
        fmt::print(stderr, "sarvoli: {}\n", error);
        return 1;
    }
    auto clock = std::make_shared<engine::AdjustableClock>();
    // The world (and the sound output its mixer owns) goes before the SDL session.
    engine::World world(engine::WorldConfig{setup.buildList, setup.dataFolder, clock, setup.seed});
    world.Module<engine::AudioMixer>().SetOutput(engine::SdlAudioOutput::Open());
    // Sounds are heard here: make the generated music on a worker while the first frames run.
    engine::SetClipRendering(engine::ClipRendering::InBackground);
    // Layout measures texts with the fonts they are drawn in.
    world.Module<engine::UiSystem>().SetTextMeasurer(std::make_shared<engine::TtfTextMeasurer>());
    // A player at the desktop sees the store pages the game opens; headless runs only record them.
    world.Module<platform::AndroidPlatform>().SetOpener(std::make_shared<platform::DesktopOpener>());
    engine::SettingsStore& settings = world.application().Settings();
    engine::WindowSettings windowSettings;
    windowSettings.placement = RememberedPlacement(settings);
    windowSettings.artFolder = setup.artFolder;
    const auto window = engine::SdlWindowBackend::Open(world, windowSettings, &error);
    if (!window) {
        fmt::print(stderr, "sarvoli: {}\n", error);
        return 1;
    }
    ShowIcon(window->Window());
    world.application().SetFolderProblem(setup.folderProblem);
    world.Boot();
    if (options.drive) {
        Drive(world, *window, *clock);
    } else {
        for (int frame = 0;
             !world.application().QuitRequested() && (!options.frames || frame < *options.frames); ++frame) {
            window->RunFrame();
        }
    }
    world.NotifyQuit();
    // The next run opens the window where the player left it.
    RememberPlacement(settings, window->Placement());
    settings.Save();
    return 0;
}

}  // namespace sarvoli::app
