// One spin of the bonus wheel to rest, headless, in the whole game: the persistent scene's services run
// every frame beside the bonus stage, as in `sarvoli --headless --minigame wheel`.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/headless/harness.h"
#include "game/minigames/wheel_of_fortune.h"
#include "game/scenes/build_list.h"

namespace {

// The function-local static loads the assets on the first call; later boots share the same const
// object, so repeated iterations do not read them again.
std::shared_ptr<const sarvoli::GameAssets> Assets() {
    static const auto assets = [] {
        sarvoli::AssetResult<sarvoli::GameAssets> loaded = sarvoli::LoadGameAssets(SARVOLI_ASSET_DIR);
        return std::make_shared<const sarvoli::GameAssets>(std::move(*loaded.value));
    }();
    return assets;
}

std::unique_ptr<engine::Harness> BootIntoTheBonusStage(std::uint64_t seed) {
    sarvoli::SceneOptions options;
    options.introSeconds = 0.1;
    options.firstScene = std::string(sarvoli::Constants::BonusStage);
    engine::HarnessConfig config;
    config.buildList = sarvoli::MakeGameBuildList(Assets(), options);
    config.seed = seed;
    auto game = std::make_unique<engine::Harness>(std::move(config));
    game->RunUntil([&game] { return game->world().FindObjectOfType<sarvoli::WheelOfFortune>() != nullptr; });
    game->Frames(2);
    return game;
}

void BM_WheelSpinToRest(benchmark::State& state) {
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Booting and tearing down a whole game is kept out of the measured time, which covers
        // just the spin itself.
        state.PauseTiming();
        std::unique_ptr<engine::Harness> game = BootIntoTheBonusStage(seed++);
        sarvoli::WheelOfFortune* wheel = game->world().FindObjectOfType<sarvoli::WheelOfFortune>();
        // Booting has already advanced the frame counter, so the spin's length is the difference
        // from here.
        const std::int64_t pushed = game->Frame();
        state.ResumeTiming();
        wheel->Spin();
        game->RunUntil([wheel] { return wheel->doneSpin; }, 15);
        frames += game->Frame() - pushed;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    // Frames count as thirtieths of a second: 180 frames over 2 iterations give 180 / 30 / 2 = 3
    // seconds per spin.
    state.counters["seconds_to_rest"] =
        benchmark::Counter(static_cast<double>(frames) / 30.0 / static_cast<double>(state.iterations()));
    // kIsRate divides by the measured time, so 6 simulated seconds computed in 0.01 measured
    // seconds show as 600.
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 30.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WheelSpinToRest)->Unit(benchmark::kMillisecond);

}  // namespace
