#include "game/ads/remote_config_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarvoli {
namespace {

using Order = std::vector<AdsProvider>;
constexpr AdsProvider kYodo1 = AdsProvider::Yodo1;
constexpr AdsProvider kAppodeal = AdsProvider::Appodeal;

TEST(RemoteConfigReader, EachMemberIsReadOnItsOwnAndABadOneKeepsItsBuiltInValue) {
    struct Case {
        const char* document;
        Order order;
        double minutes;
    };
    const Case cases[] = {
        {R"({"AdsOrder":[1,0],"NextAdsTimer":10})", {kAppodeal, kYodo1}, 10},
        {R"( {"NextAdsTimer":7, "AdsOrder":[0], "Other":"ignored"} )", {kYodo1}, 7},
        // A missing member keeps the value of a fresh record.
        {R"({"NextAdsTimer":5})", {}, 5},
        {R"({"AdsOrder":[1]})", {kAppodeal}, 15},
        {R"({})", {}, 15},
        // An entry that names no network, or one named before, is left out.
        {R"({"AdsOrder":[1,7,-1,1.0,"0",null,[0],1,0,0]})", {kAppodeal, kYodo1}, 15},
        // An order left with none is the built-in order.
        {R"({"AdsOrder":[]})", {kYodo1, kAppodeal}, 15},
        {R"({"AdsOrder":[2,null]})", {kYodo1, kAppodeal}, 15},
        {R"({"AdsOrder":"1,0"})", {kYodo1, kAppodeal}, 15},
        {R"({"AdsOrder":null,"NextAdsTimer":3})", {kYodo1, kAppodeal}, 3},
        {R"({"AdsOrder":[1],"NextAdsTimer":"10"})", {kAppodeal}, 15},
        {R"({"AdsOrder":[1],"NextAdsTimer":null})", {kAppodeal}, 15},
    };
    for (const Case& each : cases) {
        const std::optional<RemoteConfig> config = ReadRemoteConfig(each.document);
        ASSERT_TRUE(config) << each.document;
        EXPECT_EQ(config->AdsOrder, each.order) << each.document;
        EXPECT_EQ(config->NextAdsTimer, each.minutes) << each.document;
    }
}

// From one minute to one day; anything else would switch the wait off or lock the videos for years.
TEST(RemoteConfigReader, AWaitOutsideOneMinuteToADayKeepsTheBuiltInFifteen) {
    struct Case {
        const char* minutes;
        double read;
    };
    const Case cases[] = {
        {"1", 1},     {"2.5", 2.5},  {"75", 75},     {"1440", 1440}, {"1440.0", 1440},
        {"0", 15},    {"-0.0", 15},  {"0.999", 15},  {"-30", 15},    {"1440.01", 15},
        {"1e12", 15}, {"1e308", 15}, {"-1e308", 15}, {"1e-300", 15}, {"18446744073709551616", 15},
    };
    for (const Case& each : cases) {
        const std::string document = std::string(R"({"AdsOrder":[0],"NextAdsTimer":)") + each.minutes + "}";
        const std::optional<RemoteConfig> config = ReadRemoteConfig(document);
        ASSERT_TRUE(config) << document;
        EXPECT_EQ(config->NextAdsTimer, each.read) << document;
    }
}

TEST(RemoteConfigReader, AnythingButAJsonObjectIsRefused) {
    const char* const refused[] = {
        "",   "<html>Service unavailable</html>",          R"({"AdsOrder":[1,0])", "[1, 0]", "null",
        "15", "{\"AdsOrder\":[0],\"NextAdsTimer\":1}\xff", "{\"\xc3\x28\":1}",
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
