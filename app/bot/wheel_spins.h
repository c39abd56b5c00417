#pragma once

#include <cstdint>
#include <vector>

#include "game/assets/wheel_assets.h"

namespace sarvoli::bot {

// What many spins of the bonus wheel came to.
struct WheelTally {
    int spins = 0;
    std::vector<int> wins;          // by segment, in the wheel's order
    int noPrize = 0;                // spins whose pointer read no segment
    int neverRested = 0;            // spins still turning after the longest wait
    double longestRestSeconds = 0;  // from the push to the payment, the longest of all spins
};

// Spins the bonus stage's own wheel `spins` times, each from the random start angle the wheel draws for
// itself (repeatable with `seed`), with one press of its spin control, and counts where the pointer read
// it when it had come to rest. Many wheels turn side by side in one headless world, far enough apart
// never to meet; each is the wheel, pointer and physics of the bonus stage.
WheelTally SpinWheel(const WheelAssets& wheel, int spins, std::uint64_t seed);

}  // namespace sarvoli::bot
