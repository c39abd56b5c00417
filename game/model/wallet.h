#pragma once

namespace sarvoli {

// What a price is paid in: money (in thousands) or gems.
enum class Currency { Money, Gems };

struct Price {
    Currency currency = Currency::Money;
    int amount = 0;

    static Price InMoney(int amount) { return {Currency::Money, amount}; }
    static Price InGems(int amount) { return {Currency::Gems, amount}; }
};

// The player's money and gems, and the one rule every purchase of the shop pays by.
struct Wallet {
    int money = 0;
    int gems = 0;

    // Money must exceed a money price (money equal to it is not enough); gems must reach a gem price.
    bool CanPay(Price price) const;
    // Takes the price when the wallet can pay it; otherwise changes nothing. Says whether it paid.
    bool Pay(Price price);

    bool operator==(const Wallet&) const = default;
};

}  // namespace sarvoli
