#pragma once

#include "game/shop/wallet_display.h"

namespace sarvoli {

// The menu's gems, with at least two digits (05, 120).
class TokenDisplay : public WalletDisplay {
  public:
    TokenDisplay();

    std::optional<int>& token = shownValue_;  // the last value shown
    engine::WeakRef<engine::Text>& tokenText = valueText_;
};

}  // namespace sarvoli
