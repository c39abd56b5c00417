/*
 * Runs the game with no window, stepping frames from a loop that shares one virtual clock with the
 * world. With a driver, commands from standard input decide when frames run and the clock moves;
 * otherwise frames run until a count is reached or the game asks to quit. Screenshots hook into
 * the world's draw phase, and their SDL part stays idle until one is taken. Both ways end in
 * NotifyQuit.
 */
#include "app/headless_run.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/build_list.h"
#include "app/driver_hooks.h"
#include "engine/core/log.h"
#include "engine/core/virtual_clock.h"
#include "engine/core/world.h"
#include "engine/headless/headless_loop.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/sdl/offscreen_drawer.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/ttf_text_measurer.h"
#include "engine/ui/ui_system.h"

namespace sarvoli::app {
namespace {

// The headless run's drawing: each frame's draw phase keeps the frame's draw list, and a screenshot
// rasterises the list kept last, so it shows the frame as a window would have drawn it. SDL starts with
// the first screenshot, so runs that take none never touch it.
class OffscreenScreenshots : private engine::FrameDrawer {
  public:
    OffscreenScreenshots(engine::World& world, std::filesystem::path artFolder)
        : world_(world), artFolder_(std::move(artFolder)) {
        world_.SetFrameDrawer(this);
    }
    // The world was given a pointer to this object, so it is cleared before the object goes.
    ~OffscreenScreenshots() override { world_.SetFrameDrawer(nullptr); }
    OffscreenScreenshots(const OffscreenScreenshots&) = delete;
    OffscreenScreenshots& operator=(const OffscreenScreenshots&) = delete;

    std::string Take(const std::string& file) {
        std::string error;
        // A failed start leaves drawer_ null, so the next screenshot tries again.
        if (!drawer_ && !Start(error)) {
            return error;
        }
        if (!drawn_) {
            DrawFrame();  // no frame has run yet: the scene as it was booted
        }
        drawer_->Draw(list_);
        return drawer_->SavePng(file);
    }

  private:
    void DrawFrame() override {
        world_.Module<engine::Renderer>().BuildDrawList(kViewSize, list_);
        drawn_ = true;
    }

    bool Start(std::string& error) {
        session_ = engine::SdlSession::Start(engine::SdlSession::Video::Headless, &error);
        // Without a session no drawer is made, and the error is the one the session reported.
        if (session_) {
            drawer_ = engine::OffscreenDrawer::Create(static_cast<int>(kViewSize.x),
                                                      static_cast<int>(kViewSize.y), &error);
        }
        if (drawer_) {
            drawer_->Art().SetFolder(artFolder_);
        }
        return drawer_ != nullptr;
    }

    engine::World& world_;
    std::filesystem::path artFolder_;
    engine::DrawList list_;
    bool drawn_ = false;
    // Declared before the drawer so that it is destroyed after it: members go in reverse order,
    // and SDL has to outlast what draws with it.
    std::unique_ptr<engine::SdlSession> session_;
    std::unique_ptr<engine::OffscreenDrawer> drawer_;
};

}  // namespace

int RunHeadless(const RunSetup& setup) {
    const Options& options = setup.options;
    auto clock = std::make_shared<engine::VirtualClock>();
    engine::World world(engine::WorldConfig{setup.buildList, setup.dataFolder, clock, setup.seed});
    engine::HeadlessLoop loop(world, *clock);
    // Set before Boot, so the screen size is already known to whatever the boot creates.
    InputOf(world).SetScreenSize(kViewSize);
    // Layout measures texts with the fonts they are drawn in.
    world.Module<engine::UiSystem>().SetTextMeasurer(std::make_shared<engine::TtfTextMeasurer>());
    world.application().SetFolderProblem(setup.folderProblem);
    world.Boot();
    if (options.drive) {
        // Lives only in this block, so the world's drawer is cleared again before NotifyQuit
        // below.
        OffscreenScreenshots screenshots(world, setup.artFolder);
        engine::DriverHooks hooks = CommonDriverHooks(world);
        // The hooks refer to the loop, the clock and the screenshots, all of which outlive the
        // temporary driver.
        hooks.runFrame = [&loop] { loop.RunFrame(); };
        hooks.setClock = [&clock](engine::DateTime time) { clock->Set(time); };
        hooks.advanceClock = [&clock](engine::TimeSpan span) { clock->Advance(span); };
        hooks.screenshot = [&screenshots](const std::string& file) { return screenshots.Take(file); };
        hooks.frameStats = &loop.Stats();
        engine::Driver(world, std::move(hooks)).Run(std::cin, std::cout);
    } else {
        if (!options.frames) {
            engine::log::Info("running headless until the game quits (--frames N or --drive end sooner)");
        }
        // With a count of 3, frames 0, 1 and 2 run. A quit request is checked before each frame
        // and ends the loop sooner.
        for (int frame = 0;
             !world.application().QuitRequested() && (!options.frames || frame < *options.frames); ++frame) {
            loop.RunFrame();
        }
    }
    world.NotifyQuit();
    return 0;
}

}  // namespace sarvoli::app
