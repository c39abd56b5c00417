#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "game/model/item_progress.h"

namespace sarvoli {

// What a finished stock-amount or refill-time upgrade did to an item.
enum class LadderStep {
    Raised,       // the item moved one step up its ladder
    NotOnLadder,  // its value is on no step of the ladder: nothing changed
    AtTop,        // it already stands on the last step: nothing changed
};

// The stock amount of the item `name` moves from the first ladder step equal to it to the next one, and
// the item's level becomes that step's index.
LadderStep RaiseAmount(ItemProgress& item, std::string_view name, std::map<std::string, int>& amountLevels,
                       const std::array<int, 6>& amountLadder);

// The same for the refill time; steps are compared by their whole seconds, so 11.5 s stands on the 11 s
// step.
LadderStep RaiseRefillTime(ItemProgress& item, std::string_view name,
                           std::map<std::string, int>& refillLevels,
                           const std::array<float, 6>& refillLadder);

// Whether a track's value stands exactly on the last step of its ladder: such a track has nothing more on
// sale.
bool AtLadderTop(int amount, const std::array<int, 6>& amountLadder);
bool AtLadderTop(float refillTime, const std::array<float, 6>& refillLadder);

}  // namespace sarvoli
