/*
 * Checks how the text of a promo list becomes a TandryProduct. Absent members take defaults,
 * unknown ones are skipped and over-long texts are shortened, but a wrong type or broken syntax
 * refuses the whole document with an empty optional.
 */
#include "game/ads/promo_list_reader.h"

#include <gtest/gtest.h>

#include <string>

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
    // Defaults are an empty text and false, so an entry that does not mention "show" is not marked
    // for showing.
    EXPECT_EQ(list->listProd[1].gameTitle, "");
    EXPECT_FALSE(list->listProd[1].show);
}

TEST(PromoListReaderTest, AnEmptyListIsAList) {
    // An empty list is a valid answer and must stay distinct from the empty optional that reports
    // a refused document.
    const std::optional<TandryProduct> list = ReadTandryProduct(R"({"listProd":[]})");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->listProd.empty());
}

TEST(PromoListReaderTest, AnythingElseIsNotAList) {
    // One bad entry or member is enough to lose the list; no partial result is returned. Text
    // after a complete object, bytes that are not UTF-8 and brackets nested 100 deep are refused
    // too.
    const std::string cases[] = {
        "",
        "<html>Bad gateway</html>",
        "[]",
        "null",
        R"({})",
        R"({"listProd":{}})",
        R"({"listProd":[1]})",
        R"({"listProd":[{"packageId":7}]})",
        R"({"listProd":[{"show":"yes"}]})",
        R"({"listProd":[{"gameTitle":null}]})",
        R"({"listProd":[]} trailing)",
        "{\"listProd\":[{\"gameTitle\":\"\xff\xfe\"}]}",  // not UTF-8
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(ReadTandryProduct(text)) << text;
    }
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
    // The limit counts characters while size() counts bytes, and each "é" takes two. A cut made by
    // bytes would keep half as many letters and could split one in the middle.
    EXPECT_EQ(game.gameTitle.size(), 2 * kMaxPromoTitleCharacters);
    EXPECT_EQ(game.gameTitle, title.substr(0, 2 * kMaxPromoTitleCharacters));
    // The inputs have 100 and 1000 characters, so raising a limit beyond its input makes this test
    // fail until the input grows as well.
    EXPECT_EQ(game.description, std::string(kMaxPromoDescriptionCharacters, 'd'));
}

}  // namespace
}  // namespace sarvoli
