/*
 * Turns a shop item's position into an offer by reading the price and wait tables at one place.
 * Every table read goes through At, so a short or empty table gives no offer instead of a read
 * past its end.
 */
#include "game/model/shop_offer.h"

#include <cstddef>

namespace sarvoli {
namespace {

std::optional<int> At(std::span<const int> table, int place) {
    if (place < 0 || static_cast<std::size_t>(place) >= table.size()) {
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(place)];
}

// Both tables must reach the place: with six prices and five waits, place 5 gives nothing.
std::optional<Offer> OfferAt(std::span<const int> prices, std::span<const int> waits, int place) {
    const std::optional<int> price = At(prices, place);
    const std::optional<int> wait = At(waits, place);
    if (!price || !wait) {
        return std::nullopt;
    }
    return Offer{*price, *wait};
}

}  // namespace

std::optional<Offer> FirstPurchaseOffer(bool owned, int unlockPrice, std::span<const int> waits) {
    // The price comes from the caller; only the wait is looked up, so the table needs at least six
    // entries.
    const std::optional<int> wait = At(waits, kFirstPurchasePlace);
    if (owned || !wait) {
        return std::nullopt;
    }
    return Offer{unlockPrice, *wait};
}

std::optional<Offer> TrackOffer(int level, bool atTop, std::span<const int> prices,
                                std::span<const int> waits) {
    // Tested before the lookup, because level 5 would otherwise read place 5, where the first
    // purchase keeps its wait.
    if (atTop) {
        return std::nullopt;
    }
    return OfferAt(prices, waits, level);
}

std::optional<Offer> BowlOffer(int bowls, int maxBowls, std::span<const int> prices,
                               std::span<const int> waits) {
    if (bowls >= maxBowls) {
        return std::nullopt;
    }
    // One bowl reads place 0; zero bowls give −1, which At turns into no offer.
    return OfferAt(prices, waits, bowls - 1);
}

std::optional<int> InstantPrice(std::span<const int> instantCost, int place) {
    return At(instantCost, place);
}

}  // namespace sarvoli
