/*
 * Checks the level list data from two sides: the list in the asset directory must load and give a
 * usable difficulty curve, and a short document must be refused with the right message once one
 * value in it is spoiled. Both loaders return an AssetResult, whose errors are read when Ok is
 * false.
 */
#include "game/assets/level_list_assets.h"

#include <gtest/gtest.h>

#include "game/assets/game_assets.h"

namespace sarvoli {
namespace {

TEST(LevelListAssetsTest, TheShippedListHasAHundredLevelsOfKnownKinds) {
    const AssetResult<GameAssets> assets = LoadGameAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(assets.Ok()) << (assets.errors.empty() ? "" : assets.errors.front());
    const LevelListAssets& levels = assets.value->levels;
    EXPECT_GE(levels.totalLevel, 100);
    EXPECT_GE(levels.looks.size(), 2u) << "the buttons come in several looks";
    // Starts below the curve's values so that level 1 passes. Equal neighbours pass too, so flat
    // stretches are allowed.
    float previous = -1;
    for (int level = 1; level <= levels.totalLevel; ++level) {
        // The cast keeps the division out of whole numbers, where 50 / 100 would give 0 and not
        // 0.5.
        const float value = levels.difficulty.Evaluate(static_cast<float>(level) / levels.maxLevel);
        EXPECT_GE(value, previous) << "the curve never falls, level " << level;
        previous = value;
    }
}

TEST(LevelListAssetsTest, BadValuesAreNamed) {
    const std::string good = R"({"totalLevel": 100, "maxLevel": 100, "maxMinutes": 4,
        "maxTurnover": [300, 400, 500], "maxDelay": [2, 3], "difficulty": [[0, 0.1], [1, 1]],
        "customerKinds": ["Bapak"], "emitTimer": [2, 4],
        "looks": [{"name": "A", "colour": "#E26E3C", "picture": "🍜"}]})";
    // The unspoiled text must parse, or a failure below would not prove that the changed value
    // caused it.
    ASSERT_TRUE(ParseLevelListAssets(good, "levels.json").Ok());
    struct Case {
        std::string from, to, error;
    };
    // Of the two difficulty cases, one puts the second key at 0, behind the first at 1, and the
    // other gives it the value 2. Both errors name index 1, the second key.
    const Case cases[] = {
        {R"("totalLevel": 100)", R"("totalLevel": 0)", "totalLevel"},
        {R"([300, 400, 500])", R"([300, 400])", "maxTurnover is [300,400], needs 3 numbers"},
        {R"([[0, 0.1], [1, 1]])", R"([[1, 0.1], [0, 1]])", "difficulty[1]"},
        {R"([[0, 0.1], [1, 1]])", R"([[0, 0.1], [1, 2]])", "difficulty[1]"},
        {R"(["Bapak"])", R"([])", "customerKinds is empty"},
        {R"("#E26E3C")", R"("orange")", "looks[0].colour is \"orange\""},
        {R"("emitTimer": [2, 4])", R"("emitTimer": [-2, 4])", "emitTimer"},
    };
    for (const Case& c : cases) {
        std::string document = good;
        // Replaces the first match. Each from text has to occur in the document, since find would
        // otherwise return npos and replace would throw.
        document.replace(document.find(c.from), c.from.size(), c.to);
        const AssetResult<LevelListAssets> result = ParseLevelListAssets(document, "levels.json");
        ASSERT_FALSE(result.Ok()) << c.to;
        ASSERT_FALSE(result.errors.empty());
        // Searched for and not compared whole, so a message may say more around the expected part.
        EXPECT_NE(result.errors.front().find("levels.json: " + c.error), std::string::npos)
            << result.errors.front();
    }
    // The first text is valid JSON but has a list at its root; the second is not JSON at all.
    EXPECT_FALSE(ParseLevelListAssets("[1, 2]", "levels.json").Ok());
    EXPECT_FALSE(ParseLevelListAssets("{not json", "levels.json").Ok());
}

}  // namespace
}  // namespace sarvoli
