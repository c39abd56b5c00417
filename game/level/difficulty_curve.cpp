/*
 * Reads a curve by interpolating linearly between neighbouring keys.
 */
#include "game/level/difficulty_curve.h"

#include <algorithm>

namespace sarvoli {

float DifficultyCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The end checks guarantee a key on both sides. Keys (0, 0) and (4, 10) read at time 1 give
    // 2.5.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const Key& right = *after;
    const Key& left = *(after - 1);
    const float span = right.time - left.time;
    if (span <= 0) {
        return right.value;
    }
    return left.value + (right.value - left.value) * ((time - left.time) / span);
}

}  // namespace sarvoli
