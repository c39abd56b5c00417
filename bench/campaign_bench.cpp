#include <benchmark/benchmark.h>

#include "app/bot/campaign_session.h"

namespace {

// A new player's campaign of 100 levels in one headless game, with the shop between the levels and the
// scheduler delivering on the virtual clock: what `--campaign --levels 1-100` does for one seed.
void BM_BotPlaysACampaign(benchmark::State& state) {
    sarvoli::AssetResult<sarvoli::GameAssets> loaded = sarvoli::LoadGameAssets(SARVOLI_ASSET_DIR);
    const auto assets = std::make_shared<const sarvoli::GameAssets>(std::move(*loaded.value));
    sarvoli::bot::CampaignSettings settings;
    settings.lastLevel = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const sarvoli::bot::Campaign campaign = sarvoli::bot::PlayCampaign(assets, settings);
        benchmark::DoNotOptimize(campaign.levels.size());
        ++settings.seed;
    }
}
BENCHMARK(BM_BotPlaysACampaign)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
