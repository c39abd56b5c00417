/*
 * Moves the caller's tables into the members exactly as given; their lengths are not compared, so
 * the caller supplies tables that match.
 */
#include "game/core/bowl_data.h"

#include <utility>

namespace sarvoli {

BowlData::BowlData(std::vector<int> unlockPrice, std::vector<int> instantCost, std::vector<int> waitTimer,
                   LocalizedText itemLang)
    : unlockPrice(std::move(unlockPrice)),
      instantCost(std::move(instantCost)),
      waitTimer(std::move(waitTimer)),
      itemLang(std::move(itemLang)) {}

}  // namespace sarvoli
