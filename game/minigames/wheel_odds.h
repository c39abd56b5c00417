#pragma once

namespace sarvoli {

// A segment's share of the spins that stopped on it, with the 95 % interval in which its true chance lies
// (Wilson's score interval, which stays inside 0..1 and holds for shares near 0 or 1).
struct MeasuredShare {
    double share = 0;
    double low = 0;
    double high = 0;

    bool Contains(double chance) const { return low <= chance && chance <= high; }
};

// The normal quantile of a two-sided 95 % interval.
inline constexpr double kZ95 = 1.959963984540054;

// `wins` of `spins` (spins above 0, wins from 0 to spins); `z` widens the interval to another level.
MeasuredShare MeasureShare(int wins, int spins, double z = kZ95);

}  // namespace sarvoli
