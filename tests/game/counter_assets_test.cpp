/*
 * Checks the counter layout that ships with the game and the errors the loader gives for bad
 * values. The layout tests load the shipped folder through LoadCounterAssets and measure distances
 * between slots, drinks and toppings, so they hold for whatever numbers the data contains. The
 * last test starts from the same shipped JSON, replaces one value per case and hands the text to
 * ParseCounterAssets. Nothing is shared between tests; each loads its own copy.
 */
#include "game/assets/counter_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/regular_file.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

// Parsed anew on each call, so a caller may overwrite a value without disturbing the next case.
json Shipped() {
    std::string error;
    return json::parse(
        *engine::ReadRegularFile(std::string(SARVOLI_ASSET_DIR) + "/counter.json", &error, 1 << 20));
}

// What a designer may change freely (how many slots, where, which pictures) is not pinned; what the game
// needs of any counter is.
TEST(CounterAssetsTest, TheShippedCounterHasASlotForEveryBowlThePlayerCanOwn) {
    const AssetResult<CounterAssets> loaded = LoadCounterAssets(SARVOLI_ASSET_DIR);
    // ASSERT ends the test before the missing value is dereferenced; the message is built only on
    // failure and copes with an empty error list.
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
        for (std::size_t other = k + 1; other < counter.slots.size(); ++other) {
            // Distances run from centre to centre, so two bowls of width bowlSize just touch when
            // they are exactly bowlSize apart.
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

// Each topping on a bowl must be seen: none covers another on its own bowl nor on the bowl beside it.
TEST(CounterAssetsTest, EveryToppingOnABowlHasAPlaceOfItsOwn) {
    const CounterAssets counter = LoadCounterAssets(SARVOLI_ASSET_DIR).value.value();
    ASSERT_EQ(counter.toppingPlaces.size(), 8u);
    float reach = 0;  // how far a topping's picture stands out sideways from its bowl's centre
    for (const auto& [name, place] : counter.toppingPlaces) {
        // Measured through ToppingPlace(name), since the raw places are in bowl sizes and the
        // slots in metres. A topping at x = -0.4 with toppingSize 0.2 gives a reach of 0.5.
        reach = std::max(reach, std::abs(counter.ToppingPlace(name).x) + counter.toppingSize / 2);
        for (const auto& [other, otherPlace] : counter.toppingPlaces) {
            // Takes each pair once and skips a topping against itself, whose distance would be 0.
            if (name < other) {
                EXPECT_GE((counter.ToppingPlace(name) - counter.ToppingPlace(other)).Length(),
                          counter.toppingSize)
                    << name << " covers " << other;
            }
        }
    }
    for (std::size_t k = 0; k + 1 < counter.slots.size(); ++k) {
        // The right-hand topping of one bowl and the left-hand topping of the next each take up to
        // one reach, so a reach of 0.5 needs slots 1.0 apart.
        EXPECT_LE(2 * reach, std::abs(counter.slots[k + 1].x - counter.slots[k].x))
            << "the toppings of the bowls in slots " << k << " and " << k + 1 << " meet";
    }
}

struct BadCase {
    const char* pointer;  // JSON pointer of the value replaced
    json value;
    const char* message;  // part of the error
};

TEST(CounterAssetsTest, EveryBadValueIsNamedWithItsField) {
    // Some cases lean on the shipped data: the Kecap place collides because Cabe already lies
    // there, so moving Cabe in counter.json means changing this case too.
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
        {"/toppingPlaces/Cabe", json::array({2, 0}),
         "toppingPlaces.Cabe is [2,0], needs [x, y] in bowl sizes"},
        {"/toppingPlaces/Kecap", json::array({0.19, -0.05}),
         "toppingPlaces.Cabe lies 0.00 m from toppingPlaces.Kecap"},
    };
    for (const BadCase& test : cases) {
        json document = Shipped();
        // Writing through a JSON pointer creates a missing key instead of failing, so the pointers
        // must match the names in the shipped file.
        document[json::json_pointer(test.pointer)] = test.value;
        const AssetResult<CounterAssets> parsed = ParseCounterAssets(document.dump(), "counter.json");
        EXPECT_FALSE(parsed.Ok()) << test.pointer;
        // One bad value may bring several errors in any order, so a match in one of them is
        // enough.
        const bool named =
            std::any_of(parsed.errors.begin(), parsed.errors.end(),
                        [&test](const std::string& e) { return e.find(test.message) != std::string::npos; });
        EXPECT_TRUE(named) << test.pointer << ": "
                           << (parsed.errors.empty() ? "no error" : parsed.errors.front());
    }
}

}  // namespace
}  // namespace sarvoli
