/*
 * Checks that the shipped wheel and its measured odds load, and that damaged copies of both files
 * are refused with an error naming the fault. The bad-value tests read a shipped JSON file,
 * replace one value, turn the document back into text and parse that, so the rest of the input
 * stays valid. The odds are parsed against the wheel's segments, which ties the two files
 * together: changing a prize or the number of segments means measuring again. A last test checks
 * the interval arithmetic on its own.
 */
#include "game/assets/wheel_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/regular_file.h"
#include "game/minigames/wheel_odds.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

json ShippedFile(const char* name) {
    std::string error;
    return json::parse(
        *engine::ReadRegularFile(std::string(SARVOLI_ASSET_DIR) + "/" + name, &error, 1 << 20));
}

// Searches for part of a message in the whole list, so a case still passes when the same bad value
// causes further errors.
bool Named(const std::vector<std::string>& errors, const std::string& message) {
    return std::ranges::any_of(
        errors, [&message](const std::string& e) { return e.find(message) != std::string::npos; });
}

TEST(WheelAssetsTest, TheShippedWheelRestsWithinFifteenSecondsAndCarriesItsMeasuredOdds) {
    const AssetResult<WheelAssets> loaded = LoadWheelAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(loaded.Ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    EXPECT_LE(LongestRestSeconds(loaded.value->angularDrag), 15);
    EXPECT_EQ(loaded.value->odds.wins.size(), loaded.value->segments.size());
    EXPECT_GE(loaded.value->odds.spins, 10000) << "the published odds come from too few spins";
}

struct BadCase {
    const char* pointer;  // JSON pointer of the value replaced
    // Held as JSON so that a case can put in a wrong type or an empty array as well as a wrong
    // number.
    json value;
    const char* message;  // part of the error
};

// The two sweep cases reach different checks. With 50 the total is 350, so the other segments make
// up 300 and the sum is at fault; 200 breaks the limit of 180 for a single segment.
TEST(WheelAssetsTest, EveryBadValueIsNamedWithItsField) {
    const std::vector<BadCase> cases = {
        {"/angularDrag", 0.2, "angularDrag is 0.2, lets the fastest wheel turn for"},
        {"/angularDrag", 0, "angularDrag"},
        {"/segments/0/sweep", 50, "segments sweep 350 degrees in all, need 360"},
        {"/segments/0/sweep", 200, "segments[0].sweep is 200, needs at most 180"},
        {"/segments/1/bonusItem", "Gold", "segments[1].bonusItem is \"Gold\""},
        {"/segments/2/bonusAmount", 0, "segments[2].bonusAmount"},
        {"/segments/3/colour", "blue", "segments[3].colour is \"blue\""},
        {"/segments", json::array(), "segments has 0 entries"},
        {"/pointerGap", 1.5, "pointerGap is 1.5, needs at most"},
        {"/radius", 1, "radius"},
        {"/centre", json::array({9, 0}), "centre is [9,0]"},
        {"/pictures/Token", "", "pictures.Token"},
        {"/noLuck", json::array({"only one"}), "noLuck"},
    };
    for (const BadCase& test : cases) {
        // Read afresh for each case, so that one case's damage does not carry over into the next.
        json document = ShippedFile("wheel.json");
        // A pointer to a member that does not exist adds it instead of failing, so a misspelt path
        // would leave the real field as it was.
        document[json::json_pointer(test.pointer)] = test.value;
        const AssetResult<WheelAssets> parsed = ParseWheelAssets(document.dump(), "wheel.json");
        EXPECT_FALSE(parsed.Ok()) << test.pointer;
        EXPECT_TRUE(Named(parsed.errors, test.message))
            << test.pointer << ": " << (parsed.errors.empty() ? "no error" : parsed.errors.front());
    }
}

TEST(WheelAssetsTest, OddsMeasuredOnAnotherWheelAreRefused) {
    // The loaded result is a temporary that dies with this statement, so the segments are kept in
    // a vector of their own.
    const std::vector<WheelSegment> segments = LoadWheelAssets(SARVOLI_ASSET_DIR).value->segments;
    const std::vector<BadCase> cases = {
        {"/segments/0/bonusAmount", 999, "segments[0] is Money 999, but the wheel's segment is Money 100"},
        {"/segments/1/bonusItem", "Lives", "segments[1] is Lives 1, but the wheel's segment is Token 1"},
        {"/segments/0/wins", 10'000'000, "more than the"},
        {"/spins", 0, "spins"},
    };
    for (const BadCase& test : cases) {
        json document = ShippedFile("wheel_odds.json");
        document[json::json_pointer(test.pointer)] = test.value;
        const AssetResult<WheelOdds> parsed = ParseWheelOdds(document.dump(), "wheel_odds.json", segments);
        EXPECT_FALSE(parsed.Ok()) << test.pointer;
        EXPECT_TRUE(Named(parsed.errors, test.message))
            << test.pointer << ": " << (parsed.errors.empty() ? "no error" : parsed.errors.front());
    }
    // Removing the first entry leaves 7 against 8 segments and also shifts the others by one
    // place, yet the error must name the count.
    json shorter = ShippedFile("wheel_odds.json");
    shorter["segments"].erase(0);
    EXPECT_TRUE(Named(ParseWheelOdds(shorter.dump(), "wheel_odds.json", segments).errors,
                      "has 7 entries, the wheel has 8 segments: measure the odds again"));
}

// The Wilson interval at 95% for 50 of 100 is about 0.5 ± 0.096. Unlike the plain normal interval,
// it keeps some width at no wins: for 0 of 2000 the upper end is about 3.84 / 2003.84 = 0.00192.
TEST(WheelOddsTest, TheIntervalIsWilsonsAndStaysWithinZeroAndOne) {
    const MeasuredShare half = MeasureShare(50, 100);
    EXPECT_DOUBLE_EQ(half.share, 0.5);
    EXPECT_NEAR(half.low, 0.4038, 1e-4);
    EXPECT_NEAR(half.high, 0.5962, 1e-4);
    const MeasuredShare none = MeasureShare(0, 2000);
    // Compared exactly, as is the upper end for 2000 of 2000: rounding must not push a bound past
    // 0 or 1.
    EXPECT_EQ(none.low, 0);
    EXPECT_NEAR(none.high, 0.00192, 1e-5);
    EXPECT_EQ(MeasureShare(2000, 2000).high, 1);
}

}  // namespace
}  // namespace sarvoli
