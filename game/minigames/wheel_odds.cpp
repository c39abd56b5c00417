#include "game/minigames/wheel_odds.h"

#include <algorithm>
#include <cmath>

namespace sarvoli {

MeasuredShare MeasureShare(int wins, int spins, double z) {
    if (spins <= 0) {
        return {0, 0, 1};
    }
    const int kept = std::clamp(wins, 0, spins);
    const double n = spins;
    const double p = kept / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // The ends are exact where the share is: rounding must not lift a never-seen segment above 0.
    return {p, kept == 0 ? 0.0 : std::max(0.0, centre - half),
            kept == spins ? 1.0 : std::min(1.0, centre + half)};
}

}  // namespace sarvoli
