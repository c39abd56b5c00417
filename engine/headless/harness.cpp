/*
 * Sets up a world on a virtual clock, with a headless loop to step it, so tests can run the engine
 * without a window. Queued input takes effect only once a frame runs.
 */
#include "engine/headless/harness.h"

#include <system_error>

#include "engine/core/data_folder.h"

namespace engine {

Harness::Harness(HarnessConfig config) : clock_(std::make_shared<VirtualClock>(config.start)) {
    if (config.dataFolder) {
        dataFolder_ = *config.dataFolder;
    } else {
        dataFolder_ = MakeTemporaryDataFolder();
        ownsDataFolder_ = true;
    }
    if (config.buildList.empty()) {
        config.buildList.push_back({"Test", nullptr});
    }
    world_ =
        std::make_unique<World>(WorldConfig{std::move(config.buildList), dataFolder_, clock_, config.seed});
    loop_ = std::make_unique<HeadlessLoop>(*world_, *clock_);
    if (config.boot) {
        world_->Boot();
    }
}

Harness::~Harness() {
    // The loop refers to the world, so it goes first. The folder is removed only after the world
    // that was given it is gone.
    loop_.reset();
    world_.reset();
    if (ownsDataFolder_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }
}

bool Harness::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const int limit = HeadlessLoop::FramesFor(maxSeconds);
    for (int i = 0; i < limit; ++i) {
        if (done()) {
            return true;
        }
        loop_->RunFrame();
    }
    // Covers the last frame the loop ran; with a limit of 0 it is the only check.
    return done();
}

void Harness::Tap(Vec2 screenPosition, int id) {
    FingerDown(id, screenPosition);
    Frames(1);
    FingerUp(id);
    Frames(1);
}

}  // namespace engine
