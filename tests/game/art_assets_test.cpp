/*
 * Checks that the picture ids named by the shipped assets lead to real drawings, and that a bad
 * art document is refused with the field at fault. The first test gathers ids from the art tables,
 * the customer kinds, the faces and the thief, then looks for each one as an SVG file. The second
 * feeds short documents to the parser and tries the lookup by key.
 */
#include "game/assets/art_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/assets/customer_assets.h"

namespace sarvoli {
namespace {

namespace fs = std::filesystem;

// Every picture the shipped assets name has its drawing in assets/art, so none is missed on screen.
TEST(ArtAssetsTest, EveryPictureTheShippedAssetsNameHasItsDrawing) {
    const AssetResult<ArtAssets> art = LoadArtAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(art.Ok()) << (art.errors.empty() ? "" : art.errors.front());
    const AssetResult<CustomerAssets> customers = LoadCustomerAssets(SARVOLI_ASSET_DIR);
    ASSERT_TRUE(customers.Ok());
    std::vector<std::string> ids;
    for (const ArtAssets::Table* table : {&art.value->items, &art.value->stall, &art.value->streets}) {
        EXPECT_FALSE(table->empty());
        // The key is left aside, because the id alone makes the file name once .svg is added.
        for (const auto& [key, id] : *table) {
            ids.push_back(id);
        }
    }
    for (const CustomerKind& kind : customers.value->kinds) {
        EXPECT_FALSE(kind.art.empty()) << kind.name << " has no drawn person";
        ids.push_back(kind.art);
    }
    const CustomerFaces& faces = customers.value->faces;
    for (const std::string& face : {faces.waiting, faces.impatient, faces.angry, faces.eating, faces.happy}) {
        EXPECT_FALSE(face.empty());
        ids.push_back(face);
    }
    ids.push_back(customers.value->thiefArt);
    for (const std::string& id : ids) {
        EXPECT_TRUE(fs::exists(fs::path(SARVOLI_ASSET_DIR) / "art" / (id + ".svg"))) << id;
    }
    EXPECT_EQ(art.value->items.size(), 11u) << "the bowl, eight toppings and two drinks";
}

TEST(ArtAssetsTest, AnIdThatIsNoFileNameIsNamedWithItsField) {
    // Each document has a single fault, and the first error has to name its field: a path instead
    // of a plain name, a number, an empty id, and a missing title section.
    const struct {
        const char* document;
        const char* error;
    } cases[] = {
        {R"({"items": {"Kerupuk": "../secret"}, "stall": {}, "streets": {}, "title": {}})", "items.Kerupuk"},
        {R"({"items": {}, "stall": {"board": 7}, "streets": {}, "title": {}})", "stall.board"},
        {R"({"items": {}, "stall": {}, "streets": {"Day": ""}, "title": {}})", "streets.Day"},
        {R"({"items": {}, "stall": {}, "streets": {}})", "title"},
    };
    for (const auto& bad : cases) {
        const AssetResult<ArtAssets> parsed = ParseArtAssets(bad.document, "art.json");
        EXPECT_FALSE(parsed.Ok()) << bad.document;
        ASSERT_FALSE(parsed.errors.empty());
        EXPECT_THAT(parsed.errors.front(), testing::HasSubstr(bad.error)) << bad.document;
    }
    // A key that the table lacks gives null, so a caller has to check before using the result.
    EXPECT_EQ(ArtAssets::Find({}, "board"), nullptr);
    // The lookup puts "art:" in front of the id: board leads to counter-board and so to
    // art:counter-board.
    EXPECT_EQ(ArtAssets::Find({{"board", "counter-board"}}, "board")->name, "art:counter-board");
}

}  // namespace
}  // namespace sarvoli
