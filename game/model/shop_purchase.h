#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "game/model/purchase_waits.h"
#include "game/model/shop_offer.h"
#include "game/model/wallet.h"

namespace sarvoli {

// The player's side of a purchase: the wallet that pays and the waits that start.
struct PurchaseAccount {
    Wallet& wallet;
    PurchaseTimes& started;  // lastBuyTimer
    PurchaseTimes& due;      // nextBuyTimer
};

// Pays the offer's money price and starts its wait under `key`. A wallet that cannot pay (money must
// exceed the price) changes nothing and starts nothing. Says whether it paid.
bool StartPurchase(PurchaseAccount account, const std::string& key, const Offer& offer, engine::DateTime now);

enum class FinishNow {
    Finished,      // the gems were paid and the wait falls due now
    CannotPay,     // too few gems: nothing changed
    AlreadyEnded,  // no wait under the key any more (it ended while the player was asked): nothing paid
};

// Finishes the wait under `key` at once for `gems`.
FinishNow FinishWaitWithGems(PurchaseAccount account, const std::string& key, int gems, engine::DateTime now);

}  // namespace sarvoli
