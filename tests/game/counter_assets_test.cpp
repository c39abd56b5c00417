/*
 * Guards the counter's asset data from two sides: the shipped counter.json has to load and meet
 * the limits the game depends on, and damaged copies of it have to be refused with an error that
 * names the field. The layout tests go through LoadCounterAssets and measure the loaded positions.
 * The damage test takes the same file as a JSON tree, changes one value in memory and passes the
 * text to ParseCounterAssets, so the file on disk stays as it is.
 */
#include "game/assets/counter_assets.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/regular_file.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

// Gives the raw tree rather than the loaded struct, so that one value can be replaced by its JSON
// pointer while the rest stays valid.
json Shipped() {
    std::string error;
    return json::parse(
        *engine::ReadRegularFile(std::string(SARVOLI_ASSET_DIR) + "/counter.json", &error, 1 << 20));
}

// What a designer may change freely (how many slots, where, which pictures) is not pinned; what the game
// needs of any counter is.
TEST(CounterAssetsTest, TheShippedCounterHasASlotForEveryBowlThePlayerCanOwn) {
    const AssetResult<CounterAssets> loaded = LoadCounterAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(loaded.Ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    const CounterAssets& counter = *loaded.value;
    const Catalogue catalogue = testkit::ShippedCatalogue();
    // One bowl to start with and one more for each bowl the shop sells.
    EXPECT_GE(counter.slots.size(), 1 + catalogue.bowlData.UnlockPrice().size());
    EXPECT_GE(counter.bowlPool, static_cast<int>(counter.slots.size()));
}

TEST(CounterAssetsTest, TheShippedBowlsAndDrinksStandApart) {
    const CounterAssets counter = LoadCounterAssets(SARVOLI_ASSET_DIR).value.value();
    for (std::size_t k = 0; k < counter.slots.size(); ++k) {
        // Starting at k + 1 compares each pair once and never a slot with itself, whose distance
        // of 0 would fail.
        for (std::size_t other = k + 1; other < counter.slots.size(); ++other) {
            EXPECT_GE((counter.slots[k] - counter.slots[other]).Length(), counter.bowlSize)
                << "bowls in slots " << k << " and " << other << " overlap";
        }
        for (const engine::Vec2 drink : {counter.teaPos, counter.orangePos}) {
            EXPECT_GE((counter.slots[k] - drink).Length(), counter.bowlSize)
                << "the bowl in slot " << k << " covers a drink";
        }
    }
    EXPECT_GE((counter.teaPos - counter.orangePos).Length(), counter.bowlSize) << "the drinks overlap";
}

struct BadCase {
    const char* pointer;  // JSON pointer of the value replaced
    json value;
    // Searched for as a substring, so a case may pin the whole sentence or just the field name.
    const char* message;  // part of the error
};

TEST(CounterAssetsTest, EveryBadValueIsNamedWithItsField) {
    const std::vector<BadCase> cases = {
        {"/slots/1", json::array({1, 2, 3}), "counter.json: slots[1] is [1,2,3], needs [x, y] metres"},
        {"/slots/0", json::array({-5.5, -1.75}), "slots[0] lies within trashMinDistance"},
        {"/teaPos", json::array({9, 0}), "teaPos is [9,0]"},
        {"/trashMinDistance", -1, "trashMinDistance"},
        {"/bowlPool", 2, "bowlPool is 2, needs at least one bowl per slot"},
        {"/drinkPool", 0, "drinkPool"},
        {"/pictures/coin", "", "pictures.coin"},
        {"/liquid/Tea", "brown", "liquid.Tea is \"brown\""},
        {"/trashSound/amplitude", 2, "trashSound.amplitude is 2"},
        {"/slots", json::array(), "slots has 0 entries"},
    };
    for (const BadCase& test : cases) {
        // A fresh copy for each case keeps the damage of one case out of the next.
        json document = Shipped();
        document[json::json_pointer(test.pointer)] = test.value;
        const AssetResult<CounterAssets> parsed = ParseCounterAssets(document.dump(), "counter.json");
        EXPECT_FALSE(parsed.Ok()) << test.pointer;
        // The whole list is searched, so the expected error need not be the first one reported.
        const bool named =
            std::any_of(parsed.errors.begin(), parsed.errors.end(),
                        [&test](const std::string& e) { return e.find(test.message) != std::string::npos; });
        EXPECT_TRUE(named) << test.pointer << ": "
                           << (parsed.errors.empty() ? "no error" : parsed.errors.front());
    }
}

}  // namespace
}  // namespace sarvoli
