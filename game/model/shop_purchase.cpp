/*
 * Both operations settle whether the wallet can pay before they touch the waits, so a refusal
 * leaves the account unchanged.
 */
#include "game/model/shop_purchase.h"

namespace sarvoli {

bool StartPurchase(PurchaseAccount account, const std::string& key, const Offer& offer,
                   engine::DateTime now) {
    if (!account.wallet.Pay(Price::InMoney(offer.price))) {
        return false;
    }
    StartWait(account.started, account.due, key, now, offer.waitMinutes);
    return true;
}

FinishNow FinishWaitWithGems(PurchaseAccount account, const std::string& key, int gems,
                             engine::DateTime now) {
    if (!account.wallet.CanPay(Price::InGems(gems))) {
        return FinishNow::CannotPay;
    }
    // Looked up before paying, so a wait that has already ended costs no gems.
    const auto due = account.due.find(key);
    if (due == account.due.end()) {
        return FinishNow::AlreadyEnded;
    }
    // The entry is kept and made due now, not erased; its start time stays.
    due->second = now;
    account.wallet.Pay(Price::InGems(gems));
    return FinishNow::Finished;
}

}  // namespace sarvoli
