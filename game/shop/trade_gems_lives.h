#pragma once

#include "engine/core/component.h"
#include "game/core/localized_text.h"

namespace sarvoli {

// Trades one gem for one life (a clean bowl) at the press of a button. Nothing is saved here: the next
// save point writes the new wallet.
class TradeGemsLives : public engine::Component {
  public:
    LocalizedText successString{"Mangkok bertambah", "Bowl successfully added"};
    LocalizedText failString{"Tidak cukup gems", "Not enough gems"};

    void GetLives();
};

}  // namespace sarvoli
