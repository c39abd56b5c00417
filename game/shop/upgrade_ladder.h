#pragma once

#include <array>
#include <map>
#include <string>

namespace sarvoli {

class Toppings;

// What a finished stock-amount or refill-time upgrade did to an item.
enum class LadderStep {
    Raised,       // the item moved one step up its ladder
    NotOnLadder,  // its value is on no step of the ladder: nothing changed
    AtTop,        // it already stands on the last step: nothing changed
};

// The stock amount moves from the first ladder step equal to it to the next one, and the item's level
// becomes that step's index.
LadderStep RaiseAmount(Toppings& item, std::map<std::string, int>& amountLevels,
                       const std::array<int, 6>& amountLadder);

// The same for the refill time; steps are compared by their whole seconds, so 11.5 s stands on the 11 s
// step.
LadderStep RaiseRefillTime(Toppings& item, std::map<std::string, int>& refillLevels,
                           const std::array<float, 6>& refillLadder);

}  // namespace sarvoli
