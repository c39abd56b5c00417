/*
 * Checks how loosely typed remote settings become a usable advertising configuration, and how a
 * network is then picked from it. Entries that name no known network are dropped, and a wait out
 * of range falls back to the default. An order with nothing left becomes the built-in one, so
 * later code has a network to try. FirstReadyProvider walks that order and asks the caller's
 * predicate about each network in turn.
 */
#include "game/model/remote_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace sarvoli {
namespace {

using Order = std::vector<AdsProvider>;
using Entries = std::vector<std::optional<std::int64_t>>;
constexpr AdsProvider kYodo1 = AdsProvider::Yodo1;
constexpr AdsProvider kAppodeal = AdsProvider::Appodeal;

TEST(RemoteConfigTest, TheBuiltInConfigurationTriesYodo1ThenAppodealFifteenMinutesApart) {
    EXPECT_EQ(DefaultRemoteConfig(), (RemoteConfig{{kYodo1, kAppodeal}, 15}));
    EXPECT_EQ(RemoteConfig{}.NextAdsTimer, 15) << "a fresh configuration waits as long";
    EXPECT_TRUE(RemoteConfig{}.AdsOrder.empty());
}

TEST(RemoteConfigTest, ANetworkIsNamedByItsNumber) {
    EXPECT_EQ(AdsProviderOfNumber(0), kYodo1);
    EXPECT_EQ(AdsProviderOfNumber(1), kAppodeal);
    // The value 1 << 32 has only zeros in its low 32 bits. If the number were narrowed before the
    // comparison, it would pass for 0 and name Yodo1.
    for (const std::int64_t other : {std::int64_t{-1}, std::int64_t{2}, std::int64_t{1} << 32,
                                     std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_EQ(AdsProviderOfNumber(other), std::nullopt) << other;
    }
}

TEST(RemoteConfigTest, TheOrderKeepsEachNamedNetworkOnceAndNeverEndsEmpty) {
    struct Case {
        Entries entries;
        Order order;
    };
    // In the mixed row, 1 is kept first, 7, -1 and the empty entry are dropped, the second 1 is a
    // repeat, and the first 0 is added. The place of a network's first mention decides its rank.
    const Case cases[] = {
        {{1, 0}, {kAppodeal, kYodo1}},
        {{0}, {kYodo1}},
        {{1}, {kAppodeal}},
        {{1, 7, -1, std::nullopt, 1, 0, 0},
         {kAppodeal, kYodo1}},  // unknown, repeated and non-numbers left out
        {{0, 0, 0}, {kYodo1}},
        {{}, {kYodo1, kAppodeal}},                 // none at all: the built-in order
        {{2, std::nullopt}, {kYodo1, kAppodeal}},  // none left: the same
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdsOrderOf(c.entries), c.order) << c.entries.size() << " entries";
    }
}

// From one minute to one day; anything else would switch the wait off or lock the videos for years.
TEST(RemoteConfigTest, AWaitOutsideOneMinuteToADayIsTheFreshFifteen) {
    struct Case {
        double asked;
        double kept;
    };
    // Both ends of the range are kept, and fractions inside it are not rounded. A value outside is
    // replaced by 15, not moved to the nearest end, so 1440.01 does not become 1440.
    const Case cases[] = {
        {1, 1},
        {2.5, 2.5},
        {75, 75},
        {1440, 1440},
        {0, 15},
        {-0.0, 15},
        {0.999, 15},
        {-30, 15},
        {1440.01, 15},
        {1e12, 15},
        {1e-300, 15},
        {std::numeric_limits<double>::infinity(), 15},
        {-std::numeric_limits<double>::infinity(), 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdWaitMinutesOf(c.asked), c.kept) << c.asked;
    }
    // Every ordered comparison with NaN is false, so a check that only rejects values below 1 or
    // above 1440 would let it through.
    EXPECT_EQ(AdWaitMinutesOf(std::nan("")), 15) << "not a number";
}

TEST(RemoteConfigTest, TheFirstReadyNetworkInTheOrderShows) {
    struct Case {
        Order order;
        std::set<AdsProvider> ready;
        std::optional<AdsProvider> shown;
        Order asked;  // the networks asked, in order
    };
    const Case cases[] = {
        {{kYodo1, kAppodeal}, {kYodo1, kAppodeal}, kYodo1, {kYodo1}},
        {{kAppodeal, kYodo1}, {kYodo1, kAppodeal}, kAppodeal, {kAppodeal}},
        {{kYodo1, kAppodeal}, {kAppodeal}, kAppodeal, {kYodo1, kAppodeal}},
        {{kYodo1, kAppodeal}, {}, std::nullopt, {kYodo1, kAppodeal}},
        {{kYodo1}, {kAppodeal}, std::nullopt, {kYodo1}},  // a network left out of the order is never tried
        {{}, {kYodo1, kAppodeal}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        Order asked;
        // The predicate records each call, which shows that the search stops at the first ready
        // network and does not ask the rest.
        const std::optional<AdsProvider> shown = FirstReadyProvider(c.order, [&](AdsProvider provider) {
            asked.push_back(provider);
            return c.ready.contains(provider);
        });
        EXPECT_EQ(shown, c.shown) << c.order.size() << " in the order, " << c.ready.size() << " ready";
        EXPECT_EQ(asked, c.asked) << c.order.size() << " in the order, " << c.ready.size() << " ready";
    }
}

}  // namespace
}  // namespace sarvoli
