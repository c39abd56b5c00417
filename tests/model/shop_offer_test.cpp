#include "game/model/shop_offer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace sarvoli {
namespace {

// An item's tables as the catalogue gives them: six places each.
const std::vector<int> kPrices = {100, 200, 300, 400, 500, 600};
const std::vector<int> kWaits = {1, 2, 3, 4, 5, 30};
const std::vector<int> kGems = {2, 3, 4, 5, 6, 10};

TEST(ShopOfferTest, AnItemNotOwnedOffersItsFirstPurchaseWithTheLastPlacesWait) {
    struct Case {
        bool owned;
        int unlockPrice;
        std::vector<int> waits;
        std::optional<Offer> offer;
    };
    const Case cases[] = {
        {false, 150, kWaits, Offer{150, 30}},
        {false, 0, kWaits, Offer{0, 30}},             // a free item still waits
        {true, 150, kWaits, std::nullopt},            // owned already: nothing to buy
        {false, 150, {1, 2, 3, 4, 5}, std::nullopt},  // a table without the first-purchase place
        {false, 150, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstPurchaseOffer(c.owned, c.unlockPrice, c.waits), c.offer)
            << (c.owned ? "owned, " : "not owned, ") << c.waits.size() << " waits";
    }
}

TEST(ShopOfferTest, ATrackOffersTheStepOfItsLevelUntilItsTop) {
    struct Case {
        int level;
        bool atTop;
        std::optional<Offer> offer;
    };
    const Case cases[] = {
        {0, false, Offer{100, 1}},  {1, false, Offer{200, 2}}, {4, false, Offer{500, 5}},
        {5, false, Offer{600, 30}},  // the tables' last place, should a ladder reach it
        {2, true, std::nullopt},     // the top of the ladder sells nothing, whatever its level says
        {6, false, std::nullopt},   {-1, false, std::nullopt},  // a level beyond the tables
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrackOffer(c.level, c.atTop, kPrices, kWaits), c.offer)
            << "level " << c.level << (c.atTop ? " at the top" : "");
    }
    EXPECT_EQ(TrackOffer(3, false, kPrices, std::vector<int>{1, 2}), std::nullopt)
        << "a wait table too short";
}

TEST(ShopOfferTest, TheNextBowlIsPricedByTheBowlsAlreadyOnTheCounter) {
    const std::vector<int> prices = {1000, 2500, 5000};
    const std::vector<int> waits = {10, 20, 40};
    struct Case {
        int bowls;
        std::optional<Offer> offer;
    };
    const Case cases[] = {
        {1, Offer{1000, 10}}, {2, Offer{2500, 20}},
        {3, Offer{5000, 40}}, {4, std::nullopt},  // the limit: one bowl per counter slot
        {5, std::nullopt},    {0, std::nullopt},  // no bowl at all is no place of the tables
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BowlOffer(c.bowls, 4, prices, waits), c.offer) << c.bowls << " bowls";
    }
    EXPECT_EQ(BowlOffer(3, 3, prices, waits), std::nullopt) << "a lower limit stops the offers earlier";
}

TEST(ShopOfferTest, GemsFinishAWaitAtThePriceOfItsPlace) {
    EXPECT_EQ(InstantPrice(kGems, 0), 2);
    EXPECT_EQ(InstantPrice(kGems, 3), 5);
    EXPECT_EQ(InstantPrice(kGems, kFirstPurchasePlace), 10);
    EXPECT_EQ(InstantPrice(kGems, 6), std::nullopt);
    EXPECT_EQ(InstantPrice(kGems, -1), std::nullopt);
}

}  // namespace
}  // namespace sarvoli
