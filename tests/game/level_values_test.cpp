/*
 * Checks how the level values are read from JSON, both from the shipped asset file and from text
 * held in the test. One good document serves as the base: it is parsed as it stands to check the
 * values, and the parameterised test breaks one field of it at a time and looks for an error that
 * names the file and that field.
 */
#include "game/assets/level_values.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvoli {
namespace {

// The bad cases find their fragments in this text by exact match, so a change to its spacing,
// values or field order must be carried over to their first strings.
constexpr const char* kGood = R"({"minutes": 2, "turnover": [150, 200, 250], "comboThreshold": 5,
    "comboSeconds": 7.5, "comboRatio": 1.5, "gainColour": [40, 150, 60],
    "tutorial": [{"pictures": "🥣", "text": "tutorial.bowl", "points": "Canvas/BowlButton"}]})";

TEST(LevelValuesTest, TheShippedFileLoads) {
    const AssetResult<LevelValues> result = LoadLevelValues(SARVOLI_ASSET_DIR);
    // The message falls back to an empty string because front() on an empty error list is
    // undefined behaviour.
    ASSERT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_GT(result.value->minutes, 0);
    EXPECT_FALSE(result.value->tutorial.empty());
}

TEST(LevelValuesTest, AGoodDocumentGivesItsValues) {
    const AssetResult<LevelValues> result = ParseLevelValues(kGood, "level.json");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.value->minutes, 2);
    EXPECT_EQ(result.value->turnover, (std::array<float, 3>{150, 200, 250}));
    EXPECT_EQ(result.value->comboThreshold, 5);
    EXPECT_EQ(result.value->comboSeconds, 7.5f);
    // 7.5 and 1.5 have exact float representations, so plain equality is enough here.
    EXPECT_EQ(result.value->comboRatio, 1.5f);
    EXPECT_EQ(result.value->gainColor, engine::Color::FromRgba8(40, 150, 60));
    ASSERT_EQ(result.value->tutorial.size(), 1u);
    EXPECT_EQ(result.value->tutorial[0].textKey, "tutorial.bowl");
    EXPECT_EQ(result.value->tutorial[0].points, "Canvas/BowlButton");
}

// One edit of the good document: the fragment to find, its replacement, and the field path that
// the error must begin with after the file name.
struct BadCase {
    std::string from;
    std::string to;
    std::string error;
};

class LevelValuesBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(LevelValuesBadTest, ABadValueIsNamedWithTheFileAndTheField) {
    std::string document = kGood;
    const auto at = document.find(GetParam().from);
    // Without this stop a fragment that no longer occurs would make replace throw for an invalid
    // position, which would hide the real cause.
    ASSERT_NE(at, std::string::npos);
    document.replace(at, GetParam().from.size(), GetParam().to);
    const AssetResult<LevelValues> result = ParseLevelValues(document, "assets/level.json");
    EXPECT_FALSE(result.Ok());
    ASSERT_FALSE(result.errors.empty());
    // Searches for the prefix instead of comparing the whole message, so the wording after the
    // field name can change freely. Only the first error is examined.
    EXPECT_NE(result.errors.front().find("assets/level.json: " + GetParam().error), std::string::npos)
        << result.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LevelValuesBadTest,
    ::testing::Values(
        BadCase{"\"minutes\": 2", "\"minutes\": 0", "minutes"},
        BadCase{"[150, 200, 250]", "[150, 120, 250]", "turnover[1]"},
        BadCase{"[150, 200, 250]", "[150, 200]", "turnover"},
        BadCase{"[150, 200, 250]", "[0, 200, 250]", "turnover[0]"},
        BadCase{"\"comboThreshold\": 5", "\"comboThreshold\": 0", "comboThreshold"},
        BadCase{"\"comboRatio\": 1.5", "\"comboRatio\": -1", "comboRatio"},
        BadCase{"[40, 150, 60]", "[40, 300, 60]", "gainColour[1]"},
        BadCase{"[{\"pictures\": \"🥣\", \"text\": \"tutorial.bowl\", \"points\": \"Canvas/BowlButton\"}]",
                "[]", "tutorial"},
        BadCase{"\"text\": \"tutorial.bowl\"", "\"text\": \"\"", "tutorial[0].text"},
        BadCase{"\"points\": \"Canvas/BowlButton\"", "\"points\": \"\"", "tutorial[0].points"}));

}  // namespace
}  // namespace sarvoli
