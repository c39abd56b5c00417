/*
 * Checks the remote addresses twice: the shipped asset file must load and hold https addresses,
 * and a small valid document must be refused once a single value in it is spoiled.
 */
#include "game/assets/remote_assets.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvoli {
namespace {

TEST(RemoteAssetsTest, TheShippedAddressesAreHttpsForBothLanguages) {
    const AssetResult<RemoteAssets> remote = LoadRemoteAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(remote.Ok()) << (remote.errors.empty() ? "" : remote.errors.front());
    EXPECT_TRUE(remote.value->configUrl.starts_with("https://"));
    EXPECT_TRUE(remote.value->promoUrls[0].starts_with("https://"));
    EXPECT_TRUE(remote.value->promoUrls[1].starts_with("https://"));
    // Index 0 and 1 follow the language index used for the game's texts, so two equal addresses
    // would give both languages the same list.
    EXPECT_NE(remote.value->promoUrls[0], remote.value->promoUrls[1]) << "one list per language";
    EXPECT_EQ(remote.value->promoReward, 1) << "the thank-you message speaks of one gem";
}

TEST(RemoteAssetsTest, BadValuesAreNamed) {
    const std::string good = R"({"configUrl": "https://c.example/c.json",
        "promoUrls": ["https://p.example/id.json", "https://p.example/en.json"], "promoReward": 1})";
    // The unspoiled document has to parse, otherwise the failures below could come from something
    // other than the replaced part.
    ASSERT_TRUE(ParseRemoteAssets(good, "remote.json").Ok());
    struct Case {
        std::string from, to, error;
    };
    // Each row swaps one piece of the good document. An empty replacement removes it: the third
    // row leaves one promo address where two are needed, the last drops the reward entirely.
    const Case cases[] = {
        {R"("https://c.example/c.json")", R"("http://c.example/c.json")", "configUrl is \"http://c.example"},
        {R"("https://p.example/en.json")", R"("market://details?id=x")", "promoUrls[1] is \"market:"},
        {R"("https://p.example/id.json", )", "", "promoUrls"},
        {R"("promoReward": 1)", R"("promoReward": -1)", "promoReward"},
        {R"(, "promoReward": 1)", "", "promoReward"},
    };
    for (const Case& c : cases) {
        std::string document = good;
        // The piece must occur in the document letter for letter. If find returns npos, replace
        // throws std::out_of_range and the test stops there.
        document.replace(document.find(c.from), c.from.size(), c.to);
        const AssetResult<RemoteAssets> result = ParseRemoteAssets(document, "remote.json");
        ASSERT_FALSE(result.Ok()) << document;
        ASSERT_FALSE(result.errors.empty());
        // The message must carry the document's name and then the member, including the index for
        // an array entry.
        EXPECT_NE(result.errors.front().find("remote.json: " + c.error), std::string::npos)
            << result.errors.front();
    }
}

}  // namespace
}  // namespace sarvoli
