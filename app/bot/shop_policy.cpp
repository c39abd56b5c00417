/*
 * Works out what the shop can sell and spends a store's money and gems on it, directly on the
 * ProgressManager's fields. OffersFor turns ownership, upgrade levels and running timers into a
 * list of offers; Shop keeps buying the cheapest affordable one from a freshly built list;
 * FinishWithGems later cuts waits short, looking each gem price up again from its timer key. The
 * timer maps link these steps: while a key stands in either map, its offer stays off the list.
 */
#include "app/bot/shop_policy.h"

#include <algorithm>
#include <map>

#include "game/core/progress_manager.h"
#include "game/core/topping.h"
#include "game/model/purchase_waits.h"

namespace sarvoli::bot {
namespace {

// A name the map lacks counts as level 0, the first step of its ladder. Looking it up with find
// leaves the store's map as it is, where operator[] would add an entry.
int LevelOf(const std::map<std::string, int>& levels, const std::string& name) {
    const auto found = levels.find(name);
    return found == levels.end() ? 0 : found->second;
}

// An entry counts whatever its due time, so a wait that has run out still blocks its key until the
// entry is removed.
bool Pending(const ProgressManager& store, const std::string& key) {
    return store.nextBuyTimer.contains(key) || store.lastBuyTimer.contains(key);
}

// The next step of one upgrade ladder of an owned item, unless it is at the top or already running.
void AddLadderStep(const ProgressManager& store, const Toppings& record, UpgradeMode mode,
                   std::vector<ShopOffer>& offers) {
    const std::string name(record.Name());
    const int level =
        LevelOf(mode == UpgradeMode::AMOUNT ? store.currentAmountLevel : store.currentRefillTimeLevel, name);
    // With 4 entries in amountUpgrade this is 3, so levels 0 to 2 still have a next step. An empty
    // list gives -1 and nothing is offered.
    const int lastStep = static_cast<int>(store.amountUpgrade.size()) - 1;
    const std::string key = TimerKey(name, mode);
    // Negative levels must be refused before the cast below, which would turn them into huge
    // indexes. Of the record's lists only the prices are measured here, so the waits and gem costs
    // must be at least as long.
    if (level < 0 || level >= lastStep || level >= static_cast<int>(record.RefillAmountPrices().size()) ||
        Pending(store, key)) {
        return;
    }
    const auto step = static_cast<std::size_t>(level);
    offers.push_back({key, name, mode, record.RefillAmountPrices()[step], record.WaitTimer()[step],
                      record.InstantCost()[step]});
}

void AddBowlStep(const ProgressManager& store, std::vector<ShopOffer>& offers) {
    const std::string key(kBowlSetTimerKey);
    const auto step = static_cast<std::size_t>(store.maxBowl - 1);
    // With one bowl the step is index 0. With maxBowl at 0 the step has already wrapped to a huge
    // number, and the first test keeps it from being used.
    if (store.maxBowl < 1 || step >= store.bowlData.UnlockPrice().size() || Pending(store, key)) {
        return;
    }
    offers.push_back({key, key, UpgradeMode::BUY, store.bowlData.UnlockPrice()[step],
                      store.bowlData.WaitTimer()[step], store.bowlData.InstantCost()[step]});
}

// Goes from a timer key back to its price by building the keys of each item and comparing, so the
// key format stays known to TimerKey alone. Returns -1 for an unknown key or a step past the end
// of the costs, which FinishWithGems skips.
int GemPriceOf(const ProgressManager& store, const std::string& key) {
    if (key == kBowlSetTimerKey) {
        const auto step = static_cast<std::size_t>(store.maxBowl - 1);
        return step < store.bowlData.InstantCost().size() ? store.bowlData.InstantCost()[step] : -1;
    }
    for (const Toppings& record : store.toppings) {
        const std::string name(record.Name());
        for (UpgradeMode mode : {UpgradeMode::BUY, UpgradeMode::AMOUNT, UpgradeMode::REFILL}) {
            if (TimerKey(name, mode) != key) {
                continue;
            }
            // The ladder index is the level as it stands now, the same one AddLadderStep priced,
            // so both agree as long as the level does not change during the wait.
            const int index = mode == UpgradeMode::BUY      ? static_cast<int>(Toppings::kFirstPurchaseIndex)
                              : mode == UpgradeMode::AMOUNT ? LevelOf(store.currentAmountLevel, name)
                                                            : LevelOf(store.currentRefillTimeLevel, name);
            const auto step = static_cast<std::size_t>(index);
            return step < record.InstantCost().size() ? record.InstantCost()[step] : -1;
        }
    }
    return -1;
}

}  // namespace

std::vector<ShopOffer> OffersFor(const ProgressManager& store,
                                 const std::vector<Prerequisite>& prerequisites) {
    std::vector<ShopOffer> offers;
    // An item without a rule is on sale. One whose needed item is absent from the store's toppings
    // is not, and if an item had two rules only the first would count.
    const auto onSale = [&](const Toppings& record) {
        const auto rule = std::ranges::find(prerequisites, record.Item(), &Prerequisite::item);
        if (rule == prerequisites.end()) {
            return true;
        }
        const auto needed = std::ranges::find(store.toppings, rule->needs, &Toppings::Item);
        return needed != store.toppings.end() && needed->owned;
    };
    for (const Toppings& record : store.toppings) {
        if (record.Item() == Topping::Mirot || record.Item() == Topping::Mangkok) {
            continue;
        }
        if (!record.owned) {
            const std::string key = TimerKey(record.Name(), UpgradeMode::BUY);
            if (!Pending(store, key) && onSale(record)) {
                offers.push_back({key, std::string(record.Name()), UpgradeMode::BUY, record.UnlockPrice(),
                                  record.WaitTimer()[Toppings::kFirstPurchaseIndex],
                                  record.InstantCost()[Toppings::kFirstPurchaseIndex]});
            }
            // An item not yet owned gets no ladder steps, even while its purchase is under way.
            continue;
        }
        AddLadderStep(store, record, UpgradeMode::AMOUNT, offers);
        AddLadderStep(store, record, UpgradeMode::REFILL, offers);
    }
    AddBowlStep(store, offers);
    return offers;
}

std::vector<ShopOffer> Shop(ProgressManager& store, engine::DateTime now, const ShopPolicy& policy) {
    std::vector<ShopOffer> bought;
    while (true) {
        // Rebuilt on each pass because a purchase changes both the money and the timers. The loop
        // relies on StartWait entering the key in the timer maps, which takes the bought offer off
        // the next list.
        std::vector<ShopOffer> offers = OffersFor(store, policy.prerequisites);
        std::erase_if(offers, [&](const ShopOffer& offer) {
            // With a reserve of 20 and a price of 30, 50 in the wallet is enough and 49 is not.
            // The first test matters when the reserve is 0: money equal to the price does not buy.
            return store.money <= offer.price || store.money - offer.price < policy.reserve;
        });
        if (offers.empty()) {
            return bought;
        }
        // Among equal prices the first in list order wins. The reference points into this pass's
        // `offers`, so it must not be kept beyond the pass.
        const ShopOffer& cheapest = *std::ranges::min_element(offers, {}, &ShopOffer::price);
        StartWait(store.lastBuyTimer, store.nextBuyTimer, cheapest.key, now, cheapest.waitMinutes);
        store.money -= cheapest.price;
        bought.push_back(cheapest);
    }
}

std::vector<std::string> FinishWithGems(ProgressManager& store, engine::DateTime now, int& earnedGems) {
    std::vector<std::pair<engine::DateTime, std::string>> waits;
    for (const auto& [key, due] : store.nextBuyTimer) {
        if (due > now) {
            waits.emplace_back(due, key);
        }
    }
    // Sorts by due time, latest first, and equal times by key in descending order, so the result
    // is the same on each run.
    std::ranges::sort(waits, std::greater<>{});
    std::vector<std::string> finished;
    for (const auto& [due, key] : waits) {
        const int price = GemPriceOf(store, key);
        // A wait that costs too much is passed over rather than ending the loop, as a shorter one
        // may still fit: with 5 earned gems and prices 8, 3 and 2, the first is skipped and the
        // other two are finished.
        if (price < 0 || price > earnedGems || price > store.token) {
            continue;
        }
        // The wait falls due now but its entry stays, so Pending still holds and the same thing is
        // not offered again before it is delivered.
        store.nextBuyTimer[key] = now;
        store.token -= price;
        earnedGems -= price;
        finished.push_back(key);
    }
    return finished;
}

}  // namespace sarvoli::bot
