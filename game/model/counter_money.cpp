/*
 * Counts the money's time down frame by frame; the step that reaches zero still reports
 * ThiefInSight.
 */
#include "game/model/counter_money.h"

namespace sarvoli {

CounterMoney::Stage CounterMoney::Wait(float seconds) {
    if (!thiefComes_) {
        return Stage::Waiting;
    }
    if (left_ <= 0) {
        return Stage::Taken;
    }
    left_ -= seconds;
    return left_ <= kThiefSeconds ? Stage::ThiefInSight : Stage::Waiting;
}

}  // namespace sarvoli
