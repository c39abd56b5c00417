/*
 * Checks that a payment takes its price from the matching currency, and from that one alone, when
 * the wallet can afford it. CanPay answers without changing the wallet; Pay gives the same answer
 * and subtracts the amount when it is yes. The PrintTo overloads give failure messages readable
 * amounts.
 */
#include "game/model/wallet.h"

#include <gtest/gtest.h>

#include <ostream>

namespace sarvoli {

// googletest finds this overload through the namespace of its argument, so it stands in sarvoli
// itself and not in the unnamed namespace below.
void PrintTo(const Wallet& wallet, std::ostream* out) {
    *out << "{money " << wallet.money << ", gems " << wallet.gems << "}";
}

namespace {

struct PayCase {
    Wallet before;
    Price price;
    bool paid;
    Wallet after;
};

// Stands beside PayCase for the same reason; PrintToString uses it to show the price and the
// wallet before payment.
void PrintTo(const PayCase& c, std::ostream* out) {
    *out << (c.price.currency == Currency::Money ? "money " : "gems ") << c.price.amount << " from {money "
         << c.before.money << ", gems " << c.before.gems << "}";
}

TEST(WalletTest, MoneyMustExceedItsPriceAndGemsMustReachTheirs) {
    const PayCase cases[] = {
        {{200, 0}, Price::InMoney(150), true, {50, 0}},
        {{151, 3}, Price::InMoney(150), true, {1, 3}},
        {{150, 9}, Price::InMoney(150), false, {150, 9}},  // money equal to the price is not enough
        {{149, 9}, Price::InMoney(150), false, {149, 9}},
        {{0, 0}, Price::InMoney(0), false, {0, 0}},  // even a free item needs some money
        {{1, 0}, Price::InMoney(0), true, {1, 0}},
        {{1000, 5}, Price::InGems(4), true, {1000, 1}},
        {{1000, 5}, Price::InGems(5), true, {1000, 0}},  // gems equal to the price are enough
        {{1000, 5}, Price::InGems(6), false, {1000, 5}},
        {{0, 0}, Price::InGems(0), true, {0, 0}},
        {{1000, 0}, Price::InGems(1), false, {1000, 0}},   // money never pays a gem price
        {{0, 1000}, Price::InMoney(1), false, {0, 1000}},  // nor gems a money price
    };
    for (const PayCase& c : cases) {
        Wallet wallet = c.before;
        // Asked before Pay, because the payment changes the answer: 151 covers a price of 150
        // once, then 1 is left.
        EXPECT_EQ(wallet.CanPay(c.price), c.paid) << testing::PrintToString(c);
        EXPECT_EQ(wallet.Pay(c.price), c.paid) << testing::PrintToString(c);
        EXPECT_EQ(wallet, c.after) << testing::PrintToString(c);
    }
}

TEST(WalletTest, AskingWhetherItCanPayChangesNothing) {
    const Wallet wallet{300, 7};
    Wallet asked = wallet;
    EXPECT_TRUE(asked.CanPay(Price::InMoney(200)));
    EXPECT_TRUE(asked.CanPay(Price::InGems(7)));
    EXPECT_EQ(asked, wallet);
}

TEST(WalletTest, PaymentsFollowEachOtherUntilTheWalletRunsShort) {
    // Money goes 500, 300, 100 and gems 2, 0. The two refusals take nothing, so the wallet ends at
    // 100 and 0.
    Wallet wallet{500, 2};
    EXPECT_TRUE(wallet.Pay(Price::InMoney(200)));
    EXPECT_TRUE(wallet.Pay(Price::InMoney(200)));
    EXPECT_FALSE(wallet.Pay(Price::InMoney(100))) << "100 left is not more than 100";
    EXPECT_TRUE(wallet.Pay(Price::InGems(2)));
    EXPECT_FALSE(wallet.Pay(Price::InGems(1)));
    EXPECT_EQ(wallet, (Wallet{100, 0}));
}

}  // namespace
}  // namespace sarvoli
