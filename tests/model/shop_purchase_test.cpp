/*
 * Checks how a purchase is started for money and how a running wait is cut short with gems. Both
 * calls work on a wallet and two maps of times, started and due, keyed by the purchase's name, and
 * change them in place. Each case therefore builds its own copies and compares them after the
 * call.
 */
#include "game/model/shop_purchase.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time_span.h"

namespace sarvoli {
namespace {

using engine::DateTime;

// One fixed moment passed into the calls, so that expected due times compare exactly.
const DateTime kNow = *DateTime::FromComponents(2026, 5, 1, 12, 0, 0);

TEST(ShopPurchaseTest, APurchaseIsPaidInMoneyAndItsWaitStartsOnlyWhenTheWalletCanPay) {
    struct Case {
        Wallet before;
        Offer offer;
        bool paid;
        Wallet after;
    };
    const Case cases[] = {
        {{200, 5}, {150, 30}, true, {50, 5}},
        {{151, 0}, {150, 2}, true, {1, 0}},
        {{150, 99}, {150, 2}, false, {150, 99}},  // money equal to the price is not enough; gems never pay it
        {{0, 0}, {0, 1}, false, {0, 0}},
        {{1, 0}, {0, 0}, true, {1, 0}},  // a free purchase with no wait
    };
    for (const Case& c : cases) {
        Wallet wallet = c.before;
        PurchaseTimes started;
        PurchaseTimes due;
        EXPECT_EQ(StartPurchase({wallet, started, due}, "Cabe_buy", c.offer, kNow), c.paid)
            << c.offer.price << " from " << c.before.money;
        EXPECT_EQ(wallet, c.after);
        if (c.paid) {
            // Both maps get the entry under the same name. A wait of 30 is due at 12:30, and a
            // wait of 0 is due at the very moment it started.
            EXPECT_EQ(started, (PurchaseTimes{{"Cabe_buy", kNow}}));
            EXPECT_EQ(due, (PurchaseTimes{{"Cabe_buy", kNow.AddMinutes(c.offer.waitMinutes)}}));
        } else {
            // An entry left behind here would start a wait for something that was not paid for.
            EXPECT_TRUE(started.empty());
            EXPECT_TRUE(due.empty());
        }
    }
}

TEST(ShopPurchaseTest, AWaitIsFinishedWithGemsOnlyWhileItRuns) {
    struct Case {
        Wallet before;
        PurchaseTimes due;
        int gems;
        FinishNow outcome;
        Wallet after;
        PurchaseTimes dueAfter;
    };
    const PurchaseTimes running = {{"Mangkok", kNow.AddMinutes(40)}};
    const Case cases[] = {
        {{0, 5}, running, 5, FinishNow::Finished, {0, 0}, {{"Mangkok", kNow}}},  // gems equal are enough
        {{0, 4}, running, 5, FinishNow::CannotPay, {0, 4}, running},
        {{900, 0}, running, 1, FinishNow::CannotPay, {900, 0}, running},  // money never pays gems
        {{0, 9}, {}, 5, FinishNow::AlreadyEnded, {0, 9}, {}},             // delivered while asked
        {{0, 9},
         {{"Cabe_refill", kNow.AddMinutes(3)}},
         5,
         FinishNow::AlreadyEnded,
         {0, 9},
         {{"Cabe_refill", kNow.AddMinutes(3)}}},
    };
    for (const Case& c : cases) {
        Wallet wallet = c.before;
        PurchaseTimes started;
        PurchaseTimes due = c.due;
        // The name asked for is fixed. In the last case the map holds a different purchase, so the
        // wait counts as ended, no gems are taken and the other entry stays.
        EXPECT_EQ(FinishWaitWithGems({wallet, started, due}, "Mangkok", c.gems, kNow), c.outcome)
            << c.gems << " gems from " << c.before.gems;
        EXPECT_EQ(wallet, c.after);
        EXPECT_EQ(due, c.dueAfter);
    }
}

}  // namespace
}  // namespace sarvoli
