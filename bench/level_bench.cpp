#include <benchmark/benchmark.h>

#include "app/bot/bot_session.h"

namespace {

std::shared_ptr<const sarvoli::GameAssets> Assets() {
    static const auto assets = [] {
        sarvoli::AssetResult<sarvoli::GameAssets> loaded = sarvoli::LoadGameAssets(SARVOLI_ASSET_DIR);
        return std::make_shared<const sarvoli::GameAssets>(std::move(*loaded.value));
    }();
    return assets;
}

// A whole level played by the bot headless: start-up, the count-down, two minutes of serving (3,600
// frames) and the result. The game's generated music is made once per run of the program, before timing.
void BM_BotPlaysAWholeLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    sarvoli::bot::PlayLevel(Assets(), level, 1, {});
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const sarvoli::bot::LevelRun run = sarvoli::bot::PlayLevel(Assets(), level, seed++, {});
        frames += run.frames;
        benchmark::DoNotOptimize(run.hash);
    }
    state.counters["frames_per_level"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 30.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysAWholeLevel)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
