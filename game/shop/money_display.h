#pragma once

#include "game/shop/wallet_display.h"

namespace sarvoli {

// The menu's money, in thousands with " k" (250 k).
class MoneyDisplay : public WalletDisplay {
  public:
    MoneyDisplay();

    std::optional<int>& money = shownValue_;  // the last value shown
    engine::WeakRef<engine::Text>& moneyText = valueText_;
};

}  // namespace sarvoli
