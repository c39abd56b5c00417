#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/bot/campaign_session.h"

namespace {

using sarvoli::bot::CampaignLevel;

// The benchmark thread's processor time: the campaign runs on it alone, so other processes on the machine
// do not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Processor time and frames of every level played, in the order played (the shop before each included).
class LevelCosts : public sarvoli::bot::CampaignObserver {
  public:
    struct Played {
        double seconds = 0;
        std::int64_t frames = 0;
    };

    void LevelStarts(int) override { start_ = ThreadSeconds(); }
    void LevelEnded(const CampaignLevel&, std::int64_t frames) override {
        played.push_back({ThreadSeconds() - start_, frames});
    }

    // Over the levels played in places first..last (counting from 1): processor time and frames in all.
    Played Sum(std::size_t first, std::size_t last) const {
        Played sum;
        for (std::size_t place = first; place <= last && place <= played.size(); ++place) {
            sum.seconds += played[place - 1].seconds;
            sum.frames += played[place - 1].frames;
        }
        return sum;
    }

    std::vector<Played> played;

  private:
    double start_ = 0;
};

std::shared_ptr<const sarvoli::GameAssets> ShippedAssets() {
    sarvoli::AssetResult<sarvoli::GameAssets> loaded = sarvoli::LoadGameAssets(SARVOLI_ASSET_DIR);
    return std::make_shared<const sarvoli::GameAssets>(std::move(*loaded.value));
}

struct Stretch {
    const char* name;
    std::size_t first;
    std::size_t last;
};
constexpr Stretch kStretches[] = {{"1_25", 1, 25}, {"26_50", 26, 50}, {"51_100", 51, 100}};

// A new player's campaign of 100 levels in one headless game, with the shop between the levels and the
// scheduler delivering on the virtual clock: what `--campaign --levels 1-100` does for one seed. The
// counters give the processor time per level, frames per level and time per frame over levels 1-25, 26-50
// and 51-100 (the shop before each level included).
void BM_BotPlaysACampaign(benchmark::State& state) {
    const auto assets = ShippedAssets();
    sarvoli::bot::CampaignSettings settings;
    settings.lastLevel = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LevelCosts costs;
        settings.observer = &costs;
        const sarvoli::bot::Campaign campaign = sarvoli::bot::PlayCampaign(assets, settings);
        benchmark::DoNotOptimize(campaign.levels.size());
        for (const auto& [name, first, last] : kStretches) {
            const LevelCosts::Played sum = costs.Sum(first, last);
            const auto levels = static_cast<double>(last - first + 1);
            state.counters[fmt::format("ms_per_level_{}", name)] = sum.seconds * 1e3 / levels;
            state.counters[fmt::format("frames_per_level_{}", name)] =
                static_cast<double>(sum.frames) / levels;
            state.counters[fmt::format("us_per_frame_{}", name)] =
                sum.seconds * 1e6 / static_cast<double>(std::max<std::int64_t>(sum.frames, 1));
        }
        ++settings.seed;
    }
}
BENCHMARK(BM_BotPlaysACampaign)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

double MedianMicrosecondsPerFrame(std::vector<LevelCosts::Played> levels) {
    std::vector<double> perFrame;
    for (const LevelCosts::Played& level : levels) {
        perFrame.push_back(level.seconds * 1e6 /
                           static_cast<double>(std::max<std::int64_t>(level.frames, 1)));
    }
    std::ranges::sort(perFrame);
    return perFrame[perFrame.size() / 2];
}

// Whether play leaves anything behind that makes later levels dearer: level 10 played first in a fresh
// game, against level 10 played again in a game that has just played levels 1 to 100, per simulated frame
// (the median of eleven plays each). Goal: the ratio at most 1.1.
void BM_LevelTenAfterACampaign(benchmark::State& state) {
    constexpr int kLevel = 10;
    constexpr int kPlays = 11;
    const auto assets = ShippedAssets();
    for (auto _ : state) {
        LevelCosts first;
        for (int play = 0; play < kPlays; ++play) {
            sarvoli::bot::CampaignSettings alone;
            alone.firstLevel = kLevel;
            alone.lastLevel = kLevel;
            alone.seed = static_cast<std::uint64_t>(play + 1);
            alone.observer = &first;
            benchmark::DoNotOptimize(sarvoli::bot::PlayCampaign(assets, alone).levels.size());
        }
        LevelCosts campaign;
        sarvoli::bot::CampaignSettings after;
        after.replays.assign(kPlays, kLevel);
        after.observer = &campaign;
        benchmark::DoNotOptimize(sarvoli::bot::PlayCampaign(assets, after).levels.size());
        const std::vector<LevelCosts::Played> replays(campaign.played.end() - kPlays, campaign.played.end());
        const double firstCost = MedianMicrosecondsPerFrame(first.played);
        const double afterCost = MedianMicrosecondsPerFrame(replays);
        state.counters["first_us_per_frame"] = firstCost;
        state.counters["after_us_per_frame"] = afterCost;
        state.counters["after_to_first"] = afterCost / firstCost;
    }
}
BENCHMARK(BM_LevelTenAfterACampaign)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
