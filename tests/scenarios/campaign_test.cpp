/*
 * Checks the shop bot's buying rules on a store set up by hand, then whole campaigns played by the
 * bot and the reports drawn from them. The shop tests write stock, timers and money straight into
 * the fixture's store, and each policy call works from that state. The campaign tests either play
 * levels on the shipped assets, where a fixed seed makes the run repeat, or build level records by
 * hand so that each expected figure can be worked out on paper. Summary, figures and chart are all
 * computed from such lists of level records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/bot/campaign_report.h"
#include "app/bot/campaign_session.h"
#include "app/bot/shop_policy.h"
#include "tests/game/progress_fixture.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using bot::ShopOffer;

class ShopPolicyTest : public testkit::ProgressFixture {
  protected:
    engine::DateTime Now() { return world().clock().Now(); }
    // The result points into `offers`, so it may be used only while that vector lives. Calls on a
    // temporary list therefore do no more than compare the result with nullptr.
    const ShopOffer* Find(const std::vector<ShopOffer>& offers, const std::string& key) {
        for (const ShopOffer& offer : offers) {
            if (offer.key == key) {
                return &offer;
            }
        }
        return nullptr;
    }
};

TEST_F(ShopPolicyTest, OffersAreWhatThePanelsSellAtTheirPricesAndWaits) {
    const std::vector<ShopOffer> offers = bot::OffersFor(store());
    const Toppings& emping = *store().GetTopping(Topping::Emping);
    const ShopOffer* buy = Find(offers, "Emping_buy");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->price, emping.UnlockPrice());
    EXPECT_EQ(buy->waitMinutes, emping.WaitTimer()[Toppings::kFirstPurchaseIndex]);
    const ShopOffer* amount = Find(offers, "Kerupuk_amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->price, store().GetTopping(Topping::Kerupuk)->RefillAmountPrices()[0]);
    const ShopOffer* bowl = Find(offers, "Mangkok");
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->price, store().bowlData.UnlockPrice()[0]);

    // The missing keys matter as much as the prices above: an offer that should not exist would
    // let the bot buy something a player cannot.
    EXPECT_EQ(Find(offers, "Emping_amount"), nullptr) << "an item not owned has no upgrades on sale";
    EXPECT_EQ(Find(offers, "Mirot_amount"), nullptr) << "the base has no stock on the counter";
    EXPECT_EQ(Find(offers, "Kerupuk_buy"), nullptr) << "owned already";
}

TEST_F(ShopPolicyTest, NothingIsOfferedTwiceOrPastTheTopOfALadder) {
    store().nextBuyTimer["Kerupuk_amount"] = Now().AddMinutes(3);
    store().lastBuyTimer["Kerupuk_amount"] = Now();
    store().currentRefillTimeLevel["Kerupuk"] = 5;
    // The bowl count starts at 1 and each price buys one more, so with n prices the ladder is used
    // up at n + 1.
    store().maxBowl = 1 + static_cast<int>(store().bowlData.UnlockPrice().size());
    const std::vector<ShopOffer> offers = bot::OffersFor(store());
    EXPECT_EQ(Find(offers, "Kerupuk_amount"), nullptr) << "on its way";
    EXPECT_EQ(Find(offers, "Kerupuk_refill"), nullptr) << "at the top of its ladder";
    EXPECT_EQ(Find(offers, "Mangkok"), nullptr) << "every bowl bought";
    // The control: an untouched item is still on sale, so the three absences above come from the
    // state set here and not from an empty list.
    EXPECT_NE(Find(offers, "Cakwe_refill"), nullptr);
}

TEST_F(ShopPolicyTest, AnItemIsOnSaleOnceTheItemItNeedsIsOwned) {
    // Each pair reads item first, then the item it needs: Tongcai waits for Emping.
    const std::vector<Prerequisite> prerequisites = {{Topping::Tongcai, Topping::Emping}};
    EXPECT_EQ(Find(bot::OffersFor(store(), prerequisites), "Tongcai_buy"), nullptr);
    EXPECT_NE(Find(bot::OffersFor(store(), prerequisites), "Emping_buy"), nullptr) << "no prerequisite";
    store().GetTopping(Topping::Emping)->owned = true;
    EXPECT_NE(Find(bot::OffersFor(store(), prerequisites), "Tongcai_buy"), nullptr);
}

TEST_F(ShopPolicyTest, TheCheapestFirstWithMoreMoneyThanThePriceAndTheReserveKept) {
    const int cheapest = store().GetTopping(Topping::Kerupuk)->RefillAmountPrices()[0];
    const bot::ShopPolicy policy{.reserve = 20, .prerequisites = {}};
    // One short of the reserve: at a price of 50 the wallet would hold 69, and buying would leave
    // 19 of the 20 to be kept.
    store().money = cheapest + policy.reserve - 1;
    EXPECT_TRUE(bot::Shop(store(), Now(), policy).empty()) << "the reserve would be touched";

    // Two separate rules apply. Money must exceed the price, so 50 does not buy at 50 even with no
    // reserve, and what is left must be at least the reserve, so 70 does buy when 20 is kept.
    store().money = cheapest;
    EXPECT_TRUE(bot::Shop(store(), Now(), {.reserve = 0, .prerequisites = {}}).empty())
        << "equal money is not enough";

    store().money = cheapest + policy.reserve;
    const std::vector<ShopOffer> bought = bot::Shop(store(), Now(), policy);
    // One purchase leaves the wallet exactly at the reserve, so no second offer can follow in the
    // same call.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].price, cheapest);
    EXPECT_EQ(store().money, policy.reserve);
    EXPECT_EQ(store().nextBuyTimer.at(bought[0].key), Now().AddMinutes(bought[0].waitMinutes));
    EXPECT_EQ(store().lastBuyTimer.at(bought[0].key), Now());
}

TEST_F(ShopPolicyTest, GemsFinishTheLongestWaitsOnlyWithGemsEarnedInPlay) {
    store().token = 10;
    // Two deliveries are under way and the bowl has the longer wait, 5 minutes against 2, so it
    // must be the one finished first.
    store().nextBuyTimer["Emping_buy"] = Now().AddMinutes(2);
    store().nextBuyTimer["Mangkok"] = Now().AddMinutes(5);
    int earned = 0;
    EXPECT_TRUE(bot::FinishWithGems(store(), Now(), earned).empty()) << "the starting gems are not spent";

    // Enough for the bowl alone. The call takes what it spends off `earned` as well as off the
    // store's gems, which leaves nothing for Emping although the store still holds gems.
    earned = store().bowlData.InstantCost()[0];
    EXPECT_EQ(bot::FinishWithGems(store(), Now(), earned), std::vector<std::string>{"Mangkok"});
    // A finished wait keeps its timer entry, moved to the present, rather than losing it.
    EXPECT_EQ(store().nextBuyTimer.at("Mangkok"), Now());
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(store().token, 10 - store().bowlData.InstantCost()[0]);
}

TEST(CampaignTest, TwoLevelsRepeatForASeedAndTheWalletAddsUp) {
    bot::CampaignSettings settings;
    settings.lastLevel = 2;
    settings.seed = 4;
    const bot::Campaign first = bot::PlayCampaign(testkit::ShippedGameAssets(), settings);
    EXPECT_EQ(first.ToJson(), bot::PlayCampaign(testkit::ShippedGameAssets(), settings).ToJson());
    ASSERT_EQ(first.levels.size(), 2u);

    const Catalogue catalogue = testkit::ShippedCatalogue();
    int wallet = catalogue.wallet.money;
    for (const bot::CampaignLevel& level : first.levels) {
        EXPECT_GT(level.stars, 0);
        // Wallet less earnings is what the player held going into the level. Shopping in between
        // can only lower it: after a wallet of 300, a level that earns 120 and ends at 350 began
        // with 230, so 70 was spent.
        EXPECT_GE(wallet, level.wallet - level.money) << "the money bought something or stayed";
        wallet = level.wallet;
    }
    EXPECT_FALSE(first.levels[0].bought.empty())
        << "a new player can afford an upgrade after the first level";
    // Two rounds of 7 minutes are 14 minutes, about 0.23 h, and the clock has to show more than
    // that.
    EXPECT_GT(first.levels.back().elapsedHours, 2 * (2 + 5) / 60.0) << "levels of 2 minutes, 5 minutes away";
    const std::optional<bot::Campaign> read = bot::Campaign::FromJson(first.ToJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToJson(), first.ToJson());
}

bool Pending(const bot::CampaignLevel& level, const std::string& key) {
    return std::ranges::find(level.pending, key) != level.pending.end();
}

// With little time between levels, the Orange Juice bought on the menu arrives while a level is being
// played. That level's orders keep to the drinks its counter can pour, so it earns what its neighbours do
// instead of losing every customer who would have asked for the new drink.
TEST(CampaignTest, ADrinkArrivingDuringALevelIsNotOrderedBeforeTheNextLevel) {
    struct Case {
        std::uint64_t seed;
        double minutesBetween;
    };
    for (const Case c : {Case{3, 0}, Case{2, 0.5}}) {
        bot::CampaignSettings settings;
        settings.lastLevel = 23;
        settings.seed = c.seed;
        settings.minutesBetween = c.minutesBetween;
        const bot::Campaign campaign = bot::PlayCampaign(testkit::ShippedGameAssets(), settings);
        ASSERT_EQ(campaign.levels.size(), 23u);
        // The last level that started with the juice on its way is the one it arrived during.
        std::size_t arrival = 0;
        // The bounds leave out the first and last level so that both neighbours exist, and free
        // index 0 to mean "not found". There is no break, so the last match wins.
        for (std::size_t i = 1; i + 1 < campaign.levels.size(); ++i) {
            if (Pending(campaign.levels[i], "OrangeJuice_buy")) {
                arrival = i;
            }
        }
        // The seeds must produce an arrival in mid-level. If a change in play shifts it, the test
        // stops here instead of comparing unrelated levels.
        ASSERT_NE(arrival, 0u) << "seed " << c.seed << ": the juice arrives between levels";
        const bot::CampaignLevel& during = campaign.levels[arrival];
        const bot::CampaignLevel& before = campaign.levels[arrival - 1];
        const bot::CampaignLevel& after = campaign.levels[arrival + 1];
        EXPECT_GT(after.owned, during.owned)
            << "seed " << c.seed << ": it arrived during level " << during.level;
        // The weaker neighbour sets the bar: with 200 before and 240 after, this level must earn
        // at least 180.
        EXPECT_GE(during.money, 0.9 * std::min(before.money, after.money))
            << "seed " << c.seed << ", level " << during.level << " against its neighbours: " << before.money
            << ", " << during.money << ", " << after.money;
    }
}

TEST(CampaignTest, TheSummaryNamesTheFirstLevelsBelowThreeAndWithNoStars) {
    bot::Campaign campaign{7, {}};
    for (int level = 1; level <= 4; ++level) {
        bot::CampaignLevel played;
        played.level = level;
        played.stars = std::array{3, 2, 3, 0}[static_cast<std::size_t>(level - 1)];
        played.elapsedHours = 0.5 * level;
        campaign.levels.push_back(played);
    }
    // Levels 2 and 4 both fall below three stars, so the summary has to pick the earlier one; two
    // of four levels with three stars give the 50 %.
    const std::string summary = bot::CampaignSummary({campaign});
    EXPECT_NE(summary.find("3★ 2 levels (50 %), 2★ 1, 1★ 0, 0★ 1"), std::string::npos) << summary;
    EXPECT_NE(summary.find("first below 3★: 2"), std::string::npos) << summary;
    EXPECT_NE(summary.find("first with 0★: 4"), std::string::npos) << summary;
    EXPECT_NE(summary.find("level 4 finished after 2.0 h"), std::string::npos) << summary;
}

// A three-star threshold of 100 makes the margin readable from the money: 110 is 10 % above it. A
// gem is won only with three stars.
bot::CampaignLevel Played(int level, int stars, int money, std::vector<std::string> arrived = {}) {
    bot::CampaignLevel played;
    played.level = level;
    played.stars = stars;
    played.money = money;
    played.threeStar = 100;
    played.gemsWon = stars == 3 ? 1 : 0;
    played.arrived = std::move(arrived);
    return played;
}

TEST(CampaignTest, FiguresReadTheStarsMarginsDeliveriesGemsAndTheWheel) {
    // Two campaigns of twelve levels: the first has a delivery before level 1 only, the second every level.
    bot::Campaign sparse{1, {}};
    bot::Campaign steady{2, {}};
    for (int level = 1; level <= 12; ++level) {
        sparse.levels.push_back(
            Played(level, level == 1 ? 3 : 1, 110,
                   level == 1 ? std::vector<std::string>{"Mangkok"} : std::vector<std::string>{}));
        steady.levels.push_back(Played(level, level == 12 ? 0 : 3, level == 6 ? 150 : 120, {"Emping_buy"}));
    }
    WheelAssets wheel;
    wheel.segments = {{WheelItem::BonusItem::Money, 40, 180, {}},
                      {WheelItem::BonusItem::Token, 2, 90, {}},
                      {WheelItem::BonusItem::Lives, 3, 90, {}}};
    // The odds count 10 spins, landing 5, 3 and 2 times on the segments in order.
    wheel.odds = {"measured", 10, {5, 3, 2}};
    const bot::CampaignFigures figures = bot::FiguresOf({sparse, steady}, wheel);
    EXPECT_EQ(figures.played, 24);
    // Indexed by stars: the one 0 is steady's level 12, the eleven 1s are sparse's levels 2 to 12,
    // and the twelve 3s are sparse's first level with steady's other eleven.
    EXPECT_EQ(figures.byStars, (std::array<int, 4>{1, 11, 0, 12}));
    EXPECT_EQ(figures.levelOneThreeStars, 2);
    EXPECT_EQ(figures.fewestLevelsWithAStar, 11);
    EXPECT_EQ(figures.fewestGemsWon, 1);
    // The figure is the level at which the dry stretch is complete, not its length: levels 2 to 11
    // are ten levels.
    EXPECT_EQ(figures.firstSpanWithoutDelivery, 11) << "levels 2 to 11 had no delivery";
    // Median margins: 15 at level 5, 30 at level 6, 15 at level 7 (thresholds of 100).
    EXPECT_DOUBLE_EQ(figures.largestMarginJump, 0.15);
    EXPECT_EQ(figures.largestMarginJumpLevel, 6);
    // Of 24 sorted values, twelve are 110 and the next is 120, so the median is halfway between
    // the two middle ones.
    EXPECT_DOUBLE_EQ(figures.medianLevelMoney, 115);
    EXPECT_DOUBLE_EQ(figures.meanWheelPrize, 0.5 * 40 + 0.3 * 2 * bot::kGemWorth)
        << "a life is worth nothing";
    // This share comes from the drawn angle, 90 of 360 degrees, and not from the measured odds,
    // which would give 0.2.
    EXPECT_DOUBLE_EQ(figures.livesShareOfWheel, 0.25);
}

// The chart a designer reads: one colour a skill, a log wallet axis that labels the first levels' hundreds
// and the last levels' thousands, the gems, the purchases and the hours of play.
TEST(CampaignTest, TheChartDrawsOneLineASkillOnALogWalletAxisWithHoursAndPurchases) {
    const auto campaignOf = [](int walletScale) {
        bot::Campaign campaign{1, {}};
        for (int level = 1; level <= 20; ++level) {
            bot::CampaignLevel played = Played(level, 3, 200);
            // Growth with the square of the level spreads the wallet over several powers of ten:
            // 10 to 4,000 at scale 10, 5 to 2,000 at scale 5.
            played.wallet = walletScale * level * level;
            played.token = level;
            played.elapsedHours = 0.1 * level;
            played.bought =
                level % 5 == 0 ? std::vector<std::string>{"Emping_buy"} : std::vector<std::string>{};
            campaign.levels.push_back(played);
        }
        return campaign;
    };
    const std::string svg =
        bot::CampaignSvg({{"quick", {campaignOf(10)}, {}}, {"casual", {campaignOf(5)}, {}}});
    const auto count = [&svg](const std::string& part) {
        std::size_t found = 0;
        for (std::size_t at = svg.find(part); at != std::string::npos; at = svg.find(part, at + 1)) {
            ++found;
        }
        return found;
    };
    EXPECT_EQ(count("<polyline"), 6u) << "per skill the wallet, the gems held and the gems won";
    // The angle brackets match a whole text element, so 100 is not found inside a longer number.
    // One match each means that both skills share the axes.
    for (const char* label : {">100<", ">1,000<", ">2,000<", ">1.0 h<", ">2.0 h<", ">quick<", ">casual<"}) {
        EXPECT_EQ(count(label), 1u) << label;
    }
    EXPECT_EQ(count("bought ▲"), 2u);
    // Purchases fall on levels 5, 10, 15 and 20. The marks are recognised by their height alone,
    // so another element of that height would upset the count.
    EXPECT_EQ(count("height=\"2.5\""), 8u) << "a mark for each of the four levels with a purchase, per skill";
}

}  // namespace
}  // namespace sarvoli
