#include "game/minigames/wheel_odds.h"

#include <gtest/gtest.h>

#include <numeric>

#include "app/bot/wheel_spins.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

// The z of the intervals that hold for all nine outcomes (eight segments and no prize) together at 95 %:
// each at 1 - 0.05 / 9 (Bonferroni). With one 95 % interval per outcome a fair wheel would fail somewhere
// in about a third of all samples.
constexpr double kZTogether = 2.772921294608662;

// The odds the bonus stage publishes hold for a fresh sample of spins of the real wheel: each segment's
// published share lies within the interval of 2,000 spins drawn with another seed than the one that
// measured them, and every spin came to rest within 15 seconds.
TEST(WheelOddsTest, TwoThousandSeededSpinsMatchThePublishedOdds) {
    const WheelAssets& wheel = testkit::ShippedGameAssets()->wheel;
    constexpr int kSpins = 2000;
    const bot::WheelTally tally = bot::SpinWheel(wheel, kSpins, 20261225);
    ASSERT_EQ(tally.spins, kSpins);
    EXPECT_EQ(tally.neverRested, 0);
    EXPECT_LE(tally.longestRestSeconds, 15);
    ASSERT_EQ(wheel.segments.size() + 1, 9U) << "kZTogether counts eight segments and no prize";
    for (std::size_t i = 0; i < wheel.segments.size(); ++i) {
        const double published = static_cast<double>(wheel.odds.wins[i]) / wheel.odds.spins;
        const MeasuredShare measured = MeasureShare(tally.wins[i], kSpins, kZTogether);
        EXPECT_TRUE(measured.Contains(published))
            << "segment " << i << ": published " << published << ", measured " << measured.share << " ("
            << measured.low << " to " << measured.high << ")";
    }
    const int publishedNoPrize =
        wheel.odds.spins - std::accumulate(wheel.odds.wins.begin(), wheel.odds.wins.end(), 0);
    EXPECT_TRUE(MeasureShare(tally.noPrize, kSpins, kZTogether)
                    .Contains(static_cast<double>(publishedNoPrize) / wheel.odds.spins));
}

}  // namespace
}  // namespace sarvoli
