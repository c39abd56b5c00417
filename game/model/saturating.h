#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sarvoli {

// Counters of the player's progress (money, gems, lives, customers served, ...) are 32-bit and come from
// a save file that may already hold their largest value; a sum that would leave the range stops at its
// ends instead of wrapping round into the opposite sign.
constexpr int SaturatingAdd(int a, std::int64_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace sarvoli
