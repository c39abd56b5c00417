/*
 * Loads the shipped bowl.json through LoadBowlCleanAssets and feeds edited copies of it to
 * ParseBowlCleanAssets to check the errors. An edit swaps one exact piece of text, so these tests
 * depend on the wording and spacing of the shipped document as well as its values.
 */
#include "game/assets/bowl_clean_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sarvoli {
namespace {

// Returns an empty string when the file can't be opened, so a search in it then finds nothing.
std::string ShippedDocument() {
    std::ifstream file(std::string(SARVOLI_ASSET_DIR) + "/bowl.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(BowlCleanAssetsTest, TheShippedGameLastsOneAndAHalfMinutesAndCountsItsBowlsInBothLanguages) {
    const AssetResult<BowlCleanAssets> result = LoadBowlCleanAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_EQ(result.value->minutes, 1.5);
    for (const std::string& text : result.value->resultMsg) {
        EXPECT_NE(text.find("{N}"), std::string::npos) << text;
    }
    // A bowl's path runs from left to right: it enters at inPos, stops at middle and leaves at
    // outPos.
    EXPECT_LT(result.value->inPos.x, result.value->middle.x);
    EXPECT_LT(result.value->middle.x, result.value->outPos.x);
}

TEST(BowlCleanAssetsTest, ABadValueIsNamedWithTheFileAndTheField) {
    struct Case {
        std::string from;
        std::string to;
        std::string error;
    };
    // The edits cover a zero, a negative, a position out of range, a pair with one number missing,
    // a message without its {N} and a banner with one language missing. Index 1 of resultMsg is
    // the English text.
    for (const Case& c : std::vector<Case>{
             {"\"minutes\": 1.5", "\"minutes\": 0", "minutes"},
             {"\"outDur\": 0.6", "\"outDur\": -1", "outDur"},
             {"\"inPos\": [-9, -0.3]", "\"inPos\": [-90, -0.3]", "inPos"},
             {"\"middle\": [0, -0.3]", "\"middle\": [0]", "middle"},
             {"Bowls cleaned: {N}.", "Bowls cleaned.", "resultMsg[1]"},
             {"\"banner\": [\"Mangkok bersih!\", ", "\"banner\": [", "banner"},
         }) {
        std::string document = ShippedDocument();
        const auto at = document.find(c.from);
        // Stops here when the shipped text has changed, because replace with npos would throw.
        ASSERT_NE(at, std::string::npos) << c.from;
        document.replace(at, c.from.size(), c.to);
        const AssetResult<BowlCleanAssets> result = ParseBowlCleanAssets(document, "assets/bowl.json");
        EXPECT_FALSE(result.Ok()) << c.to;
        ASSERT_FALSE(result.errors.empty()) << c.to;
        EXPECT_NE(result.errors.front().find("assets/bowl.json: " + c.error), std::string::npos)
            << result.errors.front();
    }
}

TEST(BowlCleanAssetsTest, ALongBadValueIsQuotedByItsStartOnOneShortLine) {
    const std::string longText(2000, 'd');
    struct Case {
        std::string from;
        std::string to;
    };
    // The first value has the wrong type, nested inside a position; the second is a proper string
    // that merely lacks {N}. Both put 2000 characters where the error quotes the value.
    for (const Case& c : std::vector<Case>{
             {"\"inPos\": [-9, -0.3]", "\"inPos\": [-9, [\"" + longText + "\"]]"},
             {"Bowls cleaned: {N}.", longText},
         }) {
        std::string document = ShippedDocument();
        document.replace(document.find(c.from), c.from.size(), c.to);
        const AssetResult<BowlCleanAssets> result = ParseBowlCleanAssets(document, "assets/bowl.json");
        // Must stop the test on a wrong count, since the lines below call front().
        ASSERT_EQ(result.errors.size(), 1u) << c.from;
        EXPECT_LT(result.errors.front().size(), 300u) << result.errors.front();
        EXPECT_EQ(result.errors.front().find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace sarvoli
