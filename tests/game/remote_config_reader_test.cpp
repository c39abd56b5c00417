/*
 * Checks how the remote configuration text becomes a RemoteConfig. Three outcomes are kept apart:
 * the built-in default, a valid document whose absent members take the values of a fresh record,
 * and an empty optional for anything else.
 */
#include "game/ads/remote_config_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarvoli {
namespace {

using Order = std::vector<AdsProvider>;
constexpr AdsProvider kYodo1 = AdsProvider::Yodo1;
constexpr AdsProvider kAppodeal = AdsProvider::Appodeal;

TEST(RemoteConfigReader, TheDefaultTriesYodo1ThenAppodealFifteenMinutesApart) {
    const RemoteConfig config = DefaultRemoteConfig();
    EXPECT_EQ(config.AdsOrder, (Order{kYodo1, kAppodeal}));
    EXPECT_EQ(config.NextAdsTimer, 15);
}

// A missing order is an empty list, not the Yodo1 and Appodeal order of DefaultRemoteConfig, while
// a missing wait is 15 in both. A valid but sparse document therefore does not equal the default.
TEST(RemoteConfigReader, AMissingMemberKeepsTheValueOfAFreshRecord) {
    struct Case {
        const char* document;
        Order order;
        double minutes;
    };
    // Provider numbers are 0 for Yodo1 and 1 for Appodeal, so [1,0] asks Appodeal first. Fractions
    // are allowed for the wait but not for a provider.
    const Case cases[] = {
        {R"({"AdsOrder":[1,0],"NextAdsTimer":10})", {kAppodeal, kYodo1}, 10},
        {R"({"NextAdsTimer":5})", {}, 5},
        {R"({"AdsOrder":[1]})", {kAppodeal}, 15},
        {R"({})", {}, 15},
        {R"({"AdsOrder":[],"NextAdsTimer":0.5,"Other":"ignored"})", {}, 0.5},
        {R"( {"NextAdsTimer":7, "AdsOrder":[0]} )", {kYodo1}, 7},
    };
    for (const Case& each : cases) {
        const std::optional<RemoteConfig> config = ReadRemoteConfig(each.document);
        ASSERT_TRUE(config) << each.document;
        EXPECT_EQ(config->AdsOrder, each.order) << each.document;
        EXPECT_EQ(config->NextAdsTimer, each.minutes) << each.document;
    }
}

TEST(RemoteConfigReader, AnythingButAConfigurationDocumentIsRefused) {
    // A provider number outside 0 and 1, a number written as 1.0, and null in place of a member
    // are refused, not replaced by defaults. Stray bytes after the object or inside a key refuse
    // the document as well.
    const char* const refused[] = {
        "",
        "<html>Service unavailable</html>",
        R"({"AdsOrder":[1,0])",
        "[1, 0]",
        "null",
        "15",
        R"({"AdsOrder":"1,0"})",
        R"({"AdsOrder":[2]})",
        R"({"AdsOrder":[-1]})",
        R"({"AdsOrder":[1.0]})",
        R"({"AdsOrder":[null]})",
        R"({"AdsOrder":null})",
        R"({"NextAdsTimer":"10"})",
        R"({"NextAdsTimer":null})",
        "{\"AdsOrder\":[0],\"NextAdsTimer\":1}\xff",
        "{\"\xc3\x28\":1}",
    };
    for (const char* document : refused) {
        EXPECT_FALSE(ReadRemoteConfig(document)) << document;
    }
}

TEST(RemoteConfigReader, DeepNestingWithinTheDownloadCapIsRefusedWithoutHarm) {
    // That is 32768 levels. A parser that recurses once per level uses stack for each of them, so
    // the reader has to give up on depth and return normally.
    const std::size_t depth = 32 * 1024;  // half the configuration cap of opening brackets
    EXPECT_FALSE(ReadRemoteConfig(std::string(depth, '[') + std::string(depth, ']')));
    // The same depth inside a known member and never closed, so the refusal may not rely on the
    // outermost value being an array.
    EXPECT_FALSE(ReadRemoteConfig("{\"AdsOrder\":" + std::string(depth, '[')));
}

}  // namespace
}  // namespace sarvoli
