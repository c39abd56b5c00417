#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/core/catalogue.h"
#include "game/core/upgrade_mode.h"

namespace sarvoli {
class ProgressManager;
}

namespace sarvoli::bot {

// Something the shop sells right now, at the prices and waits its panels ask.
struct ShopOffer {
    std::string key;   // the timer key: "Emping_buy", "Kerupuk_amount", "Mangkok"
    std::string item;  // the item name, "Mangkok" for the bowl set
    UpgradeMode mode = UpgradeMode::BUY;
    int price = 0;        // money, thousands
    int waitMinutes = 0;  // until it is delivered
    int gemPrice = 0;     // to finish the wait at once
};

// How a new player spends between levels: the cheapest thing on offer first, as long as the money is more
// than the price (as the shop asks) and `reserve` stays in the wallet; a wait is cut short with gems only
// when the gems were earned in play, never with the ones a new player starts with.
struct ShopPolicy {
    int reserve = 20;  // money, thousands
    std::vector<Prerequisite>
        prerequisites;  // the catalogue's: an item is on sale once the one it needs is owned
};

// Everything the levels can use that is on sale and not already on its way: the purchase of each item the
// counter shows and is not owned (once the item it needs is owned), the next step of both upgrade ladders of
// each owned one, the next bowl while the bowl set has one more. The base (Mirot) has no stock on the counter
// and is never offered.
std::vector<ShopOffer> OffersFor(const ProgressManager& store,
                                 const std::vector<Prerequisite>& prerequisites = {});

// Buys, cheapest first, what the policy allows, paying and writing the timers the way the shop panels do.
// Returns what was bought, in order. The caller starts the scheduler.
std::vector<ShopOffer> Shop(ProgressManager& store, engine::DateTime now, const ShopPolicy& policy);

// Finishes at once the pending waits whose gem price `earnedGems` covers, the longest wait first, paying
// from the store's gems and from `earnedGems`. Returns the keys finished.
std::vector<std::string> FinishWithGems(ProgressManager& store, engine::DateTime now, int& earnedGems);

}  // namespace sarvoli::bot
