/*
 * Checks that the shipped catalogue and texts load, and that faulty documents are refused with
 * errors naming the file, the field and the value. The fixture holds copies of the shipped JSON; a
 * test spoils some fields, writes the copy to a scratch folder and loads it from there, so the
 * real assets stay untouched. One load collects several problems instead of stopping at the first.
 * Field errors are compared as whole lists, which ties the tests to the loader's wording and to
 * the order in which it reports.
 */
#include "game/assets/asset_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/regular_file.h"
#include "game/model/lives_refill.h"
#include "tests/engine/scratch_folder.h"

namespace sarvoli {
namespace {

using engine::testkit::ScratchFolder;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by the tests and ShippedDocument for reading only; spoiled documents go to the scratch
// folder.
const AssetLoader kShipped{SARVOLI_ASSET_DIR};

// Parses the raw file without the loader, so that a test can edit single fields. Malformed JSON
// throws here, before the test body runs.
json ShippedDocument(const char* name) {
    return json::parse(*engine::ReadRegularFile(kShipped.Folder() / name));
}

// Writes `document` as the catalogue of a scratch asset folder and loads it.
class AssetLoaderTest : public ::testing::Test {
  protected:
    // Goes through a real file, so the errors carry the full path that File returns.
    AssetResult<Catalogue> LoadCatalogue(const json& document) {
        ScratchFolder::WriteText(folder_ / "catalogue.json", document.dump(2));
        return AssetLoader(folder_.Path()).LoadCatalogue();
    }
    AssetResult<MessageTexts> LoadTexts(const json& document) {
        ScratchFolder::WriteText(folder_ / "texts.json", document.dump(2));
        return AssetLoader(folder_.Path()).LoadTexts();
    }
    std::string File(const char* name) const { return (folder_ / name).string(); }

    ScratchFolder folder_;
    // GoogleTest builds a new fixture for each test, so edits to these copies do not leak into the
    // next one.
    json catalogue_ = ShippedDocument("catalogue.json");
    json texts_ = ShippedDocument("texts.json");
};

// Prices, stocks and pictures are the designer's to change; these are what the game needs of any catalogue.
TEST_F(AssetLoaderTest, ShippedCatalogueLoadsInItemOrder) {
    const AssetResult<Catalogue> loaded = kShipped.LoadCatalogue();
    ASSERT_TRUE(loaded.Ok()) << ::testing::PrintToString(loaded.errors);
    const Catalogue& catalogue = *loaded.value;
    ASSERT_EQ(catalogue.toppings.size(), 11u) << "one record per item";
    // A record's position has to equal the numeric value of its Topping;
    // RecordsMustFollowItemOrderOnce checks the same rule from the failing side.
    for (std::size_t index = 0; index < catalogue.toppings.size(); ++index) {
        const Toppings& record = catalogue.toppings[index];
        EXPECT_EQ(record.Item(), static_cast<Topping>(index));
        EXPECT_GT(record.amount, 0) << record.Name();
        EXPECT_GT(record.refillTime, 0) << record.Name();
        EXPECT_NE(record.Image(), nullptr) << record.Name();
    }
    const BowlData& bowls = catalogue.bowlData;
    EXPECT_EQ(bowls.InstantCost().size(), bowls.UnlockPrice().size()) << "one row per bowl for sale";
    EXPECT_EQ(bowls.WaitTimer().size(), bowls.UnlockPrice().size());
    // A new player needs at least one life. The loader's own range is 0..5, so it would let 0 pass
    // and this line would not.
    EXPECT_GT(catalogue.wallet.lives, 0);
    EXPECT_LE(catalogue.wallet.lives, LivesRefill::kMaxLives);
}

// Levels 1 to 5 need the base, two toppings and a drink without buying anything.
TEST_F(AssetLoaderTest, NewPlayerOwnsEnoughToPlayTheFirstLevels) {
    const Catalogue catalogue = *kShipped.LoadCatalogue().value;
    int toppings = 0;
    int drinks = 0;
    for (const Toppings& item : catalogue.toppings) {
        const bool drink = item.Item() == Topping::Tea || item.Item() == Topping::OrangeJuice;
        // Mirot is the base and would otherwise count as a topping; it is checked by itself below.
        if (item.owned && item.Item() != Topping::Mirot) {
            (drink ? drinks : toppings) += 1;
        }
    }
    EXPECT_TRUE(catalogue.toppings[0].owned) << "the base";
    EXPECT_GE(toppings, 2);
    EXPECT_GE(drinks, 1);
    EXPECT_GT(catalogue.wallet.money, 0);
}

TEST_F(AssetLoaderTest, ShippedTextsAreRealInBothLanguages) {
    const AssetResult<MessageTexts> loaded = kShipped.LoadTexts();
    ASSERT_TRUE(loaded.Ok()) << ::testing::PrintToString(loaded.errors);
    for (const MessageTexts::Field& field : MessageTexts::Fields()) {
        // Each field carries a pointer to member, so the loop reaches the texts without naming
        // them. Index 0 is Indonesian and 1 is English.
        const LocalizedText& text = (*loaded.value).*field.text;
        EXPECT_FALSE(text[0].empty()) << field.name;
        EXPECT_NE(text[0], text[1]) << field.name << " is not translated";
    }
    EXPECT_EQ(loaded.value->notEnoughMoney, (LocalizedText{"Uang tidak cukup!", "Not enough money!"}));
    // Guards the loop above, which would pass without checking anything if the field list were
    // empty.
    EXPECT_EQ(MessageTexts::Fields().size(), 32u);
}

TEST_F(AssetLoaderTest, NamesTheFileTheFieldAndTheValue) {
    // The edits are made out of order on purpose of the comparison below: errors come by place in
    // the document, toppings by index, then bowlData, then newPlayer. Removing one of six wait
    // times gives "has 5 entries, needs 6".
    catalogue_["toppings"][3]["waitTimer"].erase(0);
    catalogue_["toppings"][1].erase("amount");
    catalogue_["toppings"][2]["refillTime"] = "fast";
    catalogue_["toppings"][4]["instantCost"][2] = -1;
    catalogue_["toppings"][5]["itemLang"] = json::array({"Ayam"});
    catalogue_["bowlData"]["waitTimer"].erase(0);
    catalogue_["newPlayer"]["lives"] = 6;
    const AssetResult<Catalogue> loaded = LoadCatalogue(catalogue_);
    const std::string file = File("catalogue.json");
    EXPECT_FALSE(loaded.Ok());
    EXPECT_THAT(loaded.errors,
                ElementsAre(file + ": toppings[1].amount is missing",
                            file + ": toppings[2].refillTime is \"fast\", needs a number above 0",
                            file + ": toppings[3].waitTimer has 5 entries, needs 6",
                            file + ": toppings[4].instantCost[2] is -1, needs an integer in 0..2147483647",
                            file + ": toppings[5].itemLang has 1 entries, needs 2 (Indonesian, English)",
                            file + ": bowlData.waitTimer has 2 entries, needs 3",
                            file + ": newPlayer.lives is 6, needs an integer in 0..5"));
}

TEST_F(AssetLoaderTest, RecordsMustFollowItemOrderOnce) {
    // Record 1 is already Kerupuk, so the same name at 2 breaks the rising order. The other two
    // names are refused outright, kacang with its small first letter among them. Checking goes on
    // after a faulty record, so all three are reported.
    catalogue_["toppings"][2]["name"] = "Kerupuk";
    catalogue_["toppings"][4]["name"] = "Mangkok";
    catalogue_["toppings"][6]["name"] = "kacang";
    const AssetResult<Catalogue> loaded = LoadCatalogue(catalogue_);
    const std::string file = File("catalogue.json");
    EXPECT_THAT(
        loaded.errors,
        ElementsAre(file + ": toppings[2].name is \"Kerupuk\", needs an item after \"Kerupuk\" (records go "
                           "in item order, once each)",
                    file + ": toppings[4].name is \"Mangkok\", needs an item name from Mirot to OrangeJuice",
                    file + ": toppings[6].name is \"kacang\", needs an item name from Mirot to OrangeJuice"));
}

TEST_F(AssetLoaderTest, ReportsUnreadableAndMalformedFiles) {
    // Nothing has been written to the scratch folder yet, so the file is missing.
    const AssetResult<Catalogue> missing = AssetLoader(folder_.Path()).LoadCatalogue();
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_THAT(missing.errors[0], HasSubstr(File("catalogue.json")));

    ScratchFolder::WriteText(folder_ / "texts.json", "{\"bowlFull\": [\"a\", ");
    const AssetResult<MessageTexts> malformed = AssetLoader(folder_.Path()).LoadTexts();
    ASSERT_EQ(malformed.errors.size(), 1u);
    EXPECT_THAT(malformed.errors[0], HasSubstr(File("texts.json") + ":1:20: not valid JSON: "));
    EXPECT_THAT(malformed.errors[0], HasSubstr("unexpected end of input"));

    EXPECT_THAT(LoadTexts(json::array()).errors,
                ElementsAre(File("texts.json") + ": document is a JSON array, needs an object"));
}

TEST_F(AssetLoaderTest, AProblemNamesALongKeyByItsStartOnly) {
    // A key this long would flood the message, so the loader keeps its first 120 characters and
    // adds three dots.
    const std::string key(100000, 'k');
    const AssetResult<ScreenTexts> loaded =
        AssetLoader::ParseScreenTexts(json{{key, 1}}.dump(), "screens.json");
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_THAT(loaded.errors[0],
                HasSubstr("screens.json: " + std::string(120, 'k') + "... is 1, needs a list"));
}

TEST_F(AssetLoaderTest, TextsNeedBothLanguagesAndTheirPlaceholders) {
    texts_.erase("bowlFull");
    // Only the English text loses {N}; each language is checked by itself, and the error names
    // index 1.
    texts_["upgradeDone"][1] = "Ready to sell!";
    // The capital N of "Now" counts as well as the one before "gems", so N appears twice and
    // breaks the rule of exactly once.
    texts_["tokenConfirmLang"][1] = "Finish Now for N gems?";
    texts_["resetLang"][0] = "";
    const AssetResult<MessageTexts> loaded = LoadTexts(texts_);
    const std::string file = File("texts.json");
    // The expected list follows the loader's order of fields and not the order of the edits above.
    EXPECT_THAT(
        loaded.errors,
        ElementsAre(
            file +
                ": tokenConfirmLang[1] is \"Finish Now for N gems?\", needs the placeholder N exactly once",
            file + ": bowlFull is missing", file + ": resetLang[0] is \"\", needs a text that is not empty",
            file + ": upgradeDone[1] is \"Ready to sell!\", needs the placeholder {N}"));
}

}  // namespace
}  // namespace sarvoli
