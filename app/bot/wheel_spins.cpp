#include "app/bot/wheel_spins.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/headless/harness.h"
#include "game/minigames/wheel_item.h"
#include "game/minigames/wheel_notice.h"
#include "game/minigames/wheel_of_fortune.h"
#include "game/scenes/bonus_stage_wheel.h"

namespace sarvoli::bot {
namespace {

// Wheels turning at once: enough that the world's per-frame work is shared out, few enough to stay small.
constexpr int kWheelsAtOnce = 64;
constexpr int kColumns = 8;
// Metres between wheel centres: more than two wheels and a pointer's reach.
constexpr float kSpacing = 10;
// Well past the 15 s the shipped wheel is held to, so a slow wheel is counted, not cut short.
constexpr double kLongestWaitSeconds = 60;
// The headless clock's frames.
constexpr double kFramesPerSecond = 30;

std::size_t SegmentOf(const WheelAssets& wheel, const WheelOfFortune& spun) {
    const std::optional<WheelItem::BonusItem> item = BonusItemNamed(spun.bonusType);
    for (std::size_t i = 0; item && i < wheel.segments.size(); ++i) {
        if (wheel.segments[i].bonusItem == *item && wheel.segments[i].bonusAmount == spun.bonusAmount) {
            return i;
        }
    }
    return wheel.segments.size();
}

// One round: `count` wheels built, pushed once after their first frame, and read once all have paid.
void SpinRound(engine::Harness& harness, const WheelAssets& wheel, int count, WheelTally& tally) {
    engine::Scene& scene = *harness.world().ActiveScene();
    std::vector<WheelOfFortune*> wheels;
    for (int k = 0; k < count; ++k) {
        const engine::Vec2 centre{kSpacing * static_cast<float>(k % kColumns),
                                  kSpacing * static_cast<float>(k / kColumns)};
        wheels.push_back(BuildWheelOfFortune(scene, wheel, centre));
    }
    harness.Frames(1);
    const std::int64_t pushed = harness.Frame();
    for (WheelOfFortune* spun : wheels) {
        spun->Spin();
    }
    // The frame each wheel paid in, -1 while it has not.
    std::vector<std::int64_t> paidIn(wheels.size(), -1);
    const auto allPaid = [&] {
        bool all = true;
        for (std::size_t k = 0; k < wheels.size(); ++k) {
            if (paidIn[k] < 0 && wheels[k]->doneSpin) {
                paidIn[k] = harness.Frame();
            }
            all = all && paidIn[k] >= 0;
        }
        return all;
    };
    harness.RunUntil(allPaid, kLongestWaitSeconds);
    for (std::size_t k = 0; k < wheels.size(); ++k) {
        const WheelOfFortune* spun = wheels[k];
        ++tally.spins;
        if (paidIn[k] < 0) {
            ++tally.neverRested;
            continue;
        }
        tally.longestRestSeconds =
            std::max(tally.longestRestSeconds, static_cast<double>(paidIn[k] - pushed) / kFramesPerSecond);
        const std::size_t segment = SegmentOf(wheel, *spun);
        if (segment < tally.wins.size()) {
            ++tally.wins[segment];
        } else {
            ++tally.noPrize;
        }
    }
    for (const auto& root : scene.RootObjects()) {
        if (!root->GetComponent<WheelNotice>()) {
            harness.world().Destroy(root.get());
        }
    }
    harness.Frames(1);
}

}  // namespace

WheelTally SpinWheel(const WheelAssets& wheel, int spins, std::uint64_t seed) {
    engine::HarnessConfig config;
    config.seed = seed;
    engine::Harness harness(config);
    // A notice that shows nothing, first in the world, so every wheel finds it at once.
    harness.world().CreateObject("SilentNotice")->AddComponent<WheelNotice>();
    WheelTally tally;
    tally.wins.assign(wheel.segments.size(), 0);
    for (int done = 0; done < spins; done += kWheelsAtOnce) {
        SpinRound(harness, wheel, std::min(kWheelsAtOnce, spins - done), tally);
    }
    return tally;
}

}  // namespace sarvoli::bot
