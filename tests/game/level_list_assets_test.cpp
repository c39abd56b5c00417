/*
 * Checks the level list read from levels.json: the shipped file itself, the choice between a
 * level's listed values and the curve, and the messages for bad documents. Parsing hands back a
 * result with either a value or error lines, so the tests look at Ok() or the errors before they
 * use the content. The bad documents are made from one good document by text replacement, which
 * ties the cases to its exact spelling.
 */
#include "game/assets/level_list_assets.h"

#include <gtest/gtest.h>

#include "game/assets/game_assets.h"

namespace sarvoli {
namespace {

// Stops at a failed load, since the value is read right after. The curve may stay level from one
// level to the next, but it must not fall.
TEST(LevelListAssetsTest, TheShippedListHasAHundredLevelsOfKnownKinds) {
    const AssetResult<GameAssets> assets = LoadGameAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(assets.Ok()) << (assets.errors.empty() ? "" : assets.errors.front());
    const LevelListAssets& levels = assets.value->levels;
    EXPECT_GE(levels.totalLevel, 100);
    EXPECT_GE(levels.looks.size(), 2u) << "the buttons come in several looks";
    // Below the curve's range, so that the first level passes whatever its value is.
    float previous = -1;
    for (int level = 1; level <= levels.totalLevel; ++level) {
        // The cast keeps this from being an integer division, which would give 0 for the levels
        // below maxLevel.
        const float value = levels.difficulty.Evaluate(static_cast<float>(level) / levels.maxLevel);
        EXPECT_GE(value, previous) << "the curve never falls, level " << level;
        previous = value;
    }
}

// The first entry of the list belongs to level 1, while its name comes from the number and not
// from the entry. Level 50 has no entry and reads 0.5 on the curve, so its third turnover is half
// of 500.
TEST(LevelListAssetsTest, ListedLevelsTakeTheirOwnValuesAndTheRestFollowTheCurve) {
    LevelListAssets levels;
    levels.difficulty = DifficultyCurve({{0, 0}, {1, 1}});
    levels.listed.push_back(
        {.minutes = 2.1f, .turnover = {90, 130, 170}, .delayTimer = {3, 4}, .waitingFactor = 1.4f});
    const AutoLevelValues first = LevelValuesOf(levels, 1, 9);
    EXPECT_EQ(first.levelName, "Level01");
    EXPECT_FLOAT_EQ(first.minutes, 2.1f);
    EXPECT_EQ(first.turnover, (std::array<float, 3>{90, 130, 170}));
    EXPECT_EQ(first.delayTimer, (std::vector<float>{3, 4}));
    EXPECT_FLOAT_EQ(first.waitingFactor, 1.4f);
    const AutoLevelValues fiftieth = LevelValuesOf(levels, 50, 9);
    EXPECT_EQ(fiftieth.levelName, "Level50");
    EXPECT_FLOAT_EQ(fiftieth.minutes, 2.66f) << "beyond the listed levels the length table holds";
    EXPECT_FLOAT_EQ(fiftieth.turnover[2], 250);
}

TEST(LevelListAssetsTest, BadValuesAreNamed) {
    const std::string good = R"({"totalLevel": 100, "maxLevel": 100, "maxMinutes": 4,
        "maxTurnover": [300, 400, 500], "maxDelay": [2, 3], "difficulty": [[0, 0.1], [1, 1]],
        "customerKinds": ["Bapak"], "emitTimer": [2, 4],
        "looks": [{"name": "A", "colour": "#E26E3C", "picture": "🍜"}],
        "levels": [{"minutes": 2, "turnover": [100, 140, 180], "delayTimer": [3, 4], "waitingFactor": 1.5}]})";
    // The unchanged document has to parse, or the failures below would prove nothing about the
    // replaced parts.
    ASSERT_TRUE(ParseLevelListAssets(good, "levels.json").Ok());
    struct Case {
        std::string from, to, error;
    };
    // Each case swaps one piece of the good document for a bad one and gives the start of the
    // expected message after the file name. Index names count from 0: putting 7 before the good
    // level makes levels[0] the bad entry.
    const Case cases[] = {
        {R"("totalLevel": 100)", R"("totalLevel": 0)", "totalLevel"},
        {R"([300, 400, 500])", R"([300, 400])", "maxTurnover is [300,400], needs 3 numbers"},
        {R"([[0, 0.1], [1, 1]])", R"([[1, 0.1], [0, 1]])", "difficulty[1]"},
        {R"([[0, 0.1], [1, 1]])", R"([[0, 0.1], [1, 2]])", "difficulty[1]"},
        {R"(["Bapak"])", R"([])", "customerKinds is empty"},
        {R"("#E26E3C")", R"("orange")", "looks[0].colour is \"orange\""},
        {R"("emitTimer": [2, 4])", R"("emitTimer": [-2, 4])", "emitTimer"},
        {R"("minutes": 2)", R"("minutes": 0)", "levels[0].minutes"},
        {R"([100, 140, 180])", R"([100, 180, 140])", "levels[0].turnover is [100,180,140], needs the three"},
        {R"([3, 4])", R"([3])", "levels[0].delayTimer is [3], needs 2 numbers"},
        {R"("waitingFactor": 1.5)", R"("waitingFactor": -1)", "levels[0].waitingFactor"},
        {R"("levels": [{)", R"("levels": [7, {)", "levels[0] is 7, needs an object"},
    };
    for (const Case& c : cases) {
        std::string document = good;
        // The text in `from` must occur in the good document exactly as written, spaces included;
        // if it is not found, replace() throws. The first occurrence is the one replaced.
        document.replace(document.find(c.from), c.from.size(), c.to);
        const AssetResult<LevelListAssets> result = ParseLevelListAssets(document, "levels.json");
        ASSERT_FALSE(result.Ok()) << c.to;
        ASSERT_FALSE(result.errors.empty());
        EXPECT_NE(result.errors.front().find("levels.json: " + c.error), std::string::npos)
            << result.errors.front();
    }
    // Two entries for one level. The numbers 17 and 11 are the lengths of the replaced texts and
    // must change along with them. The added entry holds nothing but minutes, yet the first error
    // has to be the one about the count.
    std::string twoForOne = good;
    twoForOne.replace(twoForOne.find(R"("totalLevel": 100)"), 17, R"("totalLevel": 1)");
    twoForOne.replace(twoForOne.find(R"("levels": [)"), 11, R"("levels": [{"minutes": 1}, )");
    const AssetResult<LevelListAssets> tooMany = ParseLevelListAssets(twoForOne, "levels.json");
    ASSERT_FALSE(tooMany.errors.empty());
    EXPECT_NE(tooMany.errors.front().find("levels has 2 entries, needs at most totalLevel (1)"),
              std::string::npos)
        << tooMany.errors.front();
    // Valid JSON of the wrong kind and text that is not JSON both have to come back as a failed
    // result, not as an exception.
    EXPECT_FALSE(ParseLevelListAssets("[1, 2]", "levels.json").Ok());
    EXPECT_FALSE(ParseLevelListAssets("{not json", "levels.json").Ok());
}

}  // namespace
}  // namespace sarvoli
