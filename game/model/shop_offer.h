#pragma once

#include <optional>
#include <span>

namespace sarvoli {

// What the shop asks for one purchase: its money price (thousands) and the wait (minutes) before it
// arrives.
struct Offer {
    int price = 0;
    int waitMinutes = 0;

    bool operator==(const Offer&) const = default;
};

// An item's price tables sit at six places: the upgrade of a track from level L costs prices[L] and waits
// waits[L]; the first purchase waits at the last place.
inline constexpr int kFirstPurchasePlace = 5;

// The first purchase of an item: its unlock price and the first-purchase wait. Nothing for an item owned
// already, or when the wait table has no first-purchase place.
std::optional<Offer> FirstPurchaseOffer(bool owned, int unlockPrice, std::span<const int> waits);

// The next upgrade of a track at `level`. Nothing at the top of its ladder, or for a level beyond either
// table.
std::optional<Offer> TrackOffer(int level, bool atTop, std::span<const int> prices,
                                std::span<const int> waits);

// The next bowl for a counter holding `bowls`: the bowl set's tables are indexed by bowls − 1. Nothing at
// the limit of `maxBowls`, or beyond either table.
std::optional<Offer> BowlOffer(int bowls, int maxBowls, std::span<const int> prices,
                               std::span<const int> waits);

// The gems that finish the wait of the purchase at `place` of its tables at once; nothing beyond the
// table.
std::optional<int> InstantPrice(std::span<const int> instantCost, int place);

}  // namespace sarvoli
