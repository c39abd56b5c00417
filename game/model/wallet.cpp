/*
 * Pay asks CanPay first, so a check and the payment after it agree as long as the wallet has not
 * changed between them.
 */
#include "game/model/wallet.h"

namespace sarvoli {

bool Wallet::CanPay(Price price) const {
    switch (price.currency) {
        case Currency::Money:
            return money > price.amount;
        case Currency::Gems:
            return gems >= price.amount;
    }
    return false;
}

bool Wallet::Pay(Price price) {
    if (!CanPay(price)) {
        return false;
    }
    (price.currency == Currency::Money ? money : gems) -= price.amount;
    return true;
}

}  // namespace sarvoli
