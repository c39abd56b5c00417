#pragma once

#include <string>
#include <vector>

#include "game/core/localized_text.h"

namespace sarvoli {

// The price table of the bowl set: how much the next bowl on the counter costs. Every table is indexed by
// the current number of bowls minus one (maxBowl - 1), so it holds one entry per bowl that can be bought
// beyond the first.
class BowlData {
  public:
    BowlData() = default;
    BowlData(std::vector<int> unlockPrice, std::vector<int> instantCost, std::vector<int> waitTimer,
             LocalizedText itemLang);

    const std::vector<int>& UnlockPrice() const { return unlockPrice; }  // money, thousands
    const std::vector<int>& InstantCost() const { return instantCost; }  // gems
    const std::vector<int>& WaitTimer() const { return waitTimer; }      // minutes
    // The name of a bowl set at the progress store's current language index.
    const std::string& GetString(const Session& session) const { return Localized(session, itemLang); }

  private:
    std::vector<int> unlockPrice;
    std::vector<int> instantCost;
    std::vector<int> waitTimer;
    LocalizedText itemLang;
};

}  // namespace sarvoli
