#include <benchmark/benchmark.h>

#include <memory>

#include "engine/headless/harness.h"
#include "game/minigames/bowl_clean_game.h"
#include "game/scenes/build_list.h"

namespace {

std::shared_ptr<const sarvoli::GameAssets> Assets() {
    static const auto assets = [] {
        sarvoli::AssetResult<sarvoli::GameAssets> loaded = sarvoli::LoadGameAssets(SARVOLI_ASSET_DIR);
        return std::make_shared<const sarvoli::GameAssets>(std::move(*loaded.value));
    }();
    return assets;
}

// One whole bowl-cleaning game headless, as `--minigame bowl` opens it: start-up, the 2-second wait, the
// 90 seconds of the count-down with a finger rubbing briskly the whole time (a reversal every frame, so
// bowls are cleaned, slide out and in, bubbles rise and the rubbing sound plays), and the result message.
// Returns the frames played.
std::int64_t PlayBowlCleaning() {
    sarvoli::SceneOptions options;
    options.introSeconds = 0.1;
    options.firstScene = std::string(sarvoli::Constants::BowlCleaning);
    engine::HarnessConfig config;
    config.buildList = sarvoli::MakeGameBuildList(Assets(), options);
    engine::Harness game(std::move(config));
    auto gameOver = [&game] {
        const auto* bowls = game.world().FindObjectOfType<sarvoli::BowlCleanGame>();
        return bowls && bowls->gameState == sarvoli::BowlCleanGame::GameState::END;
    };
    game.FingerDown(0, {640, 400});
    float x = 640;
    while (!gameOver()) {
        x = x > 640 ? 540.0f : 740.0f;
        game.FingerMove(0, {x, 400});
        game.Frames(1);
    }
    return game.Frame();
}

void BM_WholeBowlCleaningGame(benchmark::State& state) {
    PlayBowlCleaning();  // the generated sounds are made once per run of the program, before timing
    std::int64_t frames = 0;
    for (auto _ : state) {
        frames += PlayBowlCleaning();
    }
    state.counters["frames_per_game"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 30.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBowlCleaningGame)->Unit(benchmark::kMillisecond);

}  // namespace
