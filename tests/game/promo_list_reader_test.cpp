/*
 * Feeds JSON text straight to ReadTandryProduct and checks the list that comes back, with no
 * engine world involved. Two levels of failure are kept apart: text that is not an object with a
 * listProd array gives no list, while a bad entry inside a good list costs only that entry. The
 * later tests cover what happens to the texts of a kept entry, which lose their control characters
 * first and are then cut to a length counted in characters.
 */
#include "game/ads/promo_list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarvoli {
namespace {

TEST(PromoListReaderTest, ReadsTheGamesInListOrderWithEveryMember) {
    const std::optional<TandryProduct> list = ReadTandryProduct(R"({"listProd":[
        {"imageLink":"https://img.example/a.png","storeLink":"market://details?id=com.a","packageId":"com.a",
         "gameTitle":"Game A","description":"The first","show":true},
        {"packageId":"com.b","extra":[1,2,3]}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->listProd.size(), 2u);
    const gamePromoData& first = list->listProd[0];
    EXPECT_EQ(first.imageLink, "https://img.example/a.png");
    EXPECT_EQ(first.storeLink, "market://details?id=com.a");
    EXPECT_EQ(first.packageId, "com.a");
    EXPECT_EQ(first.gameTitle, "Game A");
    EXPECT_EQ(first.description, "The first");
    EXPECT_TRUE(first.show);
    // Missing members keep their defaults; unknown ones are ignored.
    EXPECT_EQ(list->listProd[1].packageId, "com.b");
    EXPECT_EQ(list->listProd[1].gameTitle, "");
    EXPECT_FALSE(list->listProd[1].show);
}

// An empty array is a successful read, so a caller can tell "no games" from "no usable answer".
TEST(PromoListReaderTest, AnEmptyListIsAList) {
    const std::optional<TandryProduct> list = ReadTandryProduct(R"({"listProd":[]})");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->listProd.empty());
}

TEST(PromoListReaderTest, AnythingElseIsNotAList) {
    // The cases run from text that is not JSON, through JSON of the wrong shape, to a good object
    // with text after it, bytes that are not UTF-8 and brackets nested 100 deep.
    const std::string cases[] = {
        "",
        "<html>Bad gateway</html>",
        "[]",
        "null",
        R"({})",
        R"({"listProd":{}})",
        R"({"listProd":[]} trailing)",
        "{\"listProd\":[{\"gameTitle\":\"\xff\xfe\"}]}",  // not UTF-8
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(ReadTandryProduct(text)) << text;
    }
}

// The package ids in list order, so that one comparison checks both which entries stayed and their
// order.
std::vector<std::string> Packages(const TandryProduct& list) {
    std::vector<std::string> packages;
    for (const gamePromoData& game : list.listProd) {
        packages.push_back(game.packageId);
    }
    return packages;
}

TEST(PromoListReaderTest, AMalformedEntryOrARepeatedPackageIsLeftOutAndTheOtherGamesStay) {
    // Eight entries go in and two stay. A known member of the wrong type, null included, drops its
    // whole entry, whereas a missing member only keeps its default: com.t goes for its null title,
    // com.b stays without one.
    const std::optional<TandryProduct> list = ReadTandryProduct(R"({"listProd":[
        {"packageId":"com.a","gameTitle":"First A"}, 1, {"packageId":7}, {"packageId":"com.s","show":"yes"},
        {"packageId":"com.t","gameTitle":null}, [], {"packageId":"com.a","gameTitle":"Second A"},
        {"packageId":"com.b"}]})");
    ASSERT_TRUE(list);
    EXPECT_EQ(Packages(*list), (std::vector<std::string>{"com.a", "com.b"}));
    EXPECT_EQ(list->listProd.front().gameTitle, "First A") << "the first entry of a package is kept";
}

TEST(PromoListReaderTest, ControlCharactersAreDroppedFromTitlesAndDescriptions) {
    // The raw strings leave the escapes for the JSON reader, so the characters must be dropped
    // after decoding. Only the control character itself goes: "[2J" stays behind as plain text.
    // U+00A0, the first character after the C1 controls, is kept.
    const struct {
        const char* json;  // as the list writes it
        const char* shown;
    } cases[] = {
        {R"(Tab\tand\nnew line\r)", "Tabandnew line"},
        {R"(\u001b[2JCleared)", "[2JCleared"},
        {R"(Del\u007fete)", "Delete"},
        {R"(C1\u0085\u009bcontrols)", "C1controls"},
        {R"(Kept: é, \u00a0, 🎮)", "Kept: é, \u00a0, 🎮"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("\"") + c.json + "\"";
        const std::optional<TandryProduct> list =
            ReadTandryProduct(R"({"listProd":[{"gameTitle":)" + text + R"(,"description":)" + text + "}]}");
        ASSERT_TRUE(list) << c.json;
        EXPECT_EQ(list->listProd.front().gameTitle, c.shown) << c.json;
        EXPECT_EQ(list->listProd.front().description, c.shown) << c.json;
    }
}

TEST(PromoListReaderTest, TheLengthLimitCountsTheCharactersThatAreShown) {
    std::string title;
    for (int k = 0; k < 100; ++k) {
        // A backslash and an n, which JSON decodes to one line feed.
        title += R"(\n)";
    }
    const std::optional<TandryProduct> list =
        ReadTandryProduct(R"({"listProd":[{"gameTitle":")" + title + std::string(100, 'y') + R"("}]})");
    ASSERT_TRUE(list);
    // Counting before dropping would let the 100 line feeds use up the limit and leave no y at
    // all.
    EXPECT_EQ(list->listProd.front().gameTitle, std::string(kMaxPromoTitleCharacters, 'y'));
}

TEST(PromoListReaderTest, LongTextsAreCutAtACharacter) {
    std::string title;
    for (int k = 0; k < 100; ++k) {
        title += "é";  // two bytes each
    }
    const std::optional<TandryProduct> list =
        ReadTandryProduct(R"({"listProd":[{"gameTitle":")" + title + R"(","description":")" +
                          std::string(1000, 'd') + R"("}]})");
    ASSERT_TRUE(list);
    const gamePromoData& game = list->listProd.front();
    // The limit counts characters, so the title keeps twice as many bytes; a cut counted in bytes
    // would keep half the letters and could split one.
    EXPECT_EQ(game.gameTitle.size(), 2 * kMaxPromoTitleCharacters);
    EXPECT_EQ(game.gameTitle, title.substr(0, 2 * kMaxPromoTitleCharacters));
    EXPECT_EQ(game.description, std::string(kMaxPromoDescriptionCharacters, 'd'));
}

}  // namespace
}  // namespace sarvoli
