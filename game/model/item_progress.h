#pragma once

namespace sarvoli {

// What the player has made of one item: whether it is owned, and where its stock stands on its two
// ladders (portions per stock, seconds to refill it). The rest of an item (prices, waits, pictures) is the
// catalogue's and never changes.
struct ItemProgress {
    bool owned = false;
    int amount = 6;         // portions the counter gives out before it must refill
    float refillTime = 12;  // seconds until the stock is full again

    bool operator==(const ItemProgress&) const = default;
};

}  // namespace sarvoli
