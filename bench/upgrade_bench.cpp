// One poll of the upgrade scheduler with every timer key of the shop pending (11 items × buy, amount and
// refill, and the bowl set: 34 keys), none of them due, with three listeners on each event the way the
// panels and the shop row listen.
#include <benchmark/benchmark.h>

#include "engine/headless/harness.h"
#include "game/assets/asset_loader.h"
#include "game/core/progress_manager.h"
#include "game/core/upgrade_mode.h"
#include "game/shop/upgrade_manager.h"

namespace {

using sarvoli::UpgradeMode;

void BM_UpgradePollAllKeysPending(benchmark::State& state) {
    engine::Harness harness;
    engine::GameObject* services = harness.world().CreateObject("Services");
    auto* store = services->AddComponent<sarvoli::ProgressManager>(
        sarvoli::AssetLoader(SARVOLI_ASSET_DIR).LoadCatalogue().value.value());
    auto* scheduler = services->AddComponent<sarvoli::UpgradeManager>(sarvoli::UpgradeManager::Wiring{});
    harness.Frames(1);

    const engine::DateTime due = harness.clock().Now().AddMinutes(60);
    for (const sarvoli::Toppings& item : store->toppings) {
        for (UpgradeMode mode : {UpgradeMode::BUY, UpgradeMode::AMOUNT, UpgradeMode::REFILL}) {
            store->nextBuyTimer[sarvoli::TimerKey(item.Name(), mode)] = due;
        }
    }
    store->nextBuyTimer[std::string(sarvoli::kBowlSetTimerKey)] = due;
    int heard = 0;
    for (int listener = 0; listener < 3; ++listener) {
        scheduler->OnUpgradeProgress.Subscribe(
            [&heard](const std::string&, engine::TimeSpan, UpgradeMode) { ++heard; });
        scheduler->OnUpgradeComplete.Subscribe([&heard](const std::string&, UpgradeMode) { ++heard; });
    }

    for (auto _ : state) {
        scheduler->Poll();
        benchmark::DoNotOptimize(heard);
    }
    state.counters["keys"] = static_cast<double>(store->nextBuyTimer.size());
}
BENCHMARK(BM_UpgradePollAllKeysPending)->Unit(benchmark::kMicrosecond);

}  // namespace
