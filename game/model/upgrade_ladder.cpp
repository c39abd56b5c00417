/*
 * Moves an item's stock amount or refill time one step up a six-step ladder. Both raises share
 * StepUp, which finds the present value, takes the next step and reports its index; the level map
 * is written only after a real raise.
 */
#include "game/model/upgrade_ladder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace sarvoli {
namespace {

// Moves `value` to the step after the first one `matches` finds, keeping `level` in step with it.
template <class Ladder, class Value, class Matches>
LadderStep StepUp(const Ladder& ladder, Value& value, int& level, Matches matches) {
    // The position comes from the value, not from the stored level. Steps must therefore differ,
    // as the first match wins.
    const auto found = std::ranges::find_if(ladder, matches);
    if (found == ladder.end()) {
        return LadderStep::NotOnLadder;
    }
    // On the last step next is the end iterator and must not be read. From index 2, value takes
    // step 3 and level becomes 3.
    const auto next = std::next(found);
    if (next == ladder.end()) {
        return LadderStep::AtTop;
    }
    value = *next;
    level = static_cast<int>(std::distance(ladder.begin(), next));
    return LadderStep::Raised;
}

}  // namespace

LadderStep RaiseAmount(ItemProgress& item, std::string_view name, std::map<std::string, int>& amountLevels,
                       const std::array<int, 6>& amountLadder) {
    const int amount = item.amount;
    int level = 0;
    const LadderStep step =
        StepUp(amountLadder, item.amount, level, [amount](int stepValue) { return stepValue == amount; });
    if (step == LadderStep::Raised) {
        amountLevels[std::string(name)] = level;
    }
    return step;
}

LadderStep RaiseRefillTime(ItemProgress& item, std::string_view name,
                           std::map<std::string, int>& refillLevels,
                           const std::array<float, 6>& refillLadder) {
    // Dropping the fraction on both sides lets 11.5 match a step of 11.0 or 11.9. The item then
    // receives the next step's full value, fraction included.
    const float seconds = std::trunc(item.refillTime);
    int level = 0;
    const LadderStep step = StepUp(refillLadder, item.refillTime, level,
                                   [seconds](float stepValue) { return std::trunc(stepValue) == seconds; });
    if (step == LadderStep::Raised) {
        refillLevels[std::string(name)] = level;
    }
    return step;
}

bool AtLadderTop(int amount, const std::array<int, 6>& amountLadder) {
    return amount == amountLadder.back();
}

// Exact comparison works for a raised item because StepUp copies the step unchanged. A value of
// 11.5 is not at a top step of 11.
bool AtLadderTop(float refillTime, const std::array<float, 6>& refillLadder) {
    return refillTime == refillLadder.back();
}

}  // namespace sarvoli
