#pragma once

#include <array>
#include <optional>

namespace sarvoli {

// Stars earned by a money total (thousands) against the thresholds of one, two and three stars: the
// highest threshold reached counts, and a total exactly on a threshold reaches it.
int StarsFor(float money, const std::array<float, 3>& turnover);

// What a finished level's stars make of the level's record.
struct StarRecord {
    bool newBest = false;    // better than the best so far, or the level's first result
    bool gemEarned = false;  // the level's first result of three stars
};
StarRecord RecordStars(int stars, std::optional<int> bestSoFar);

// The player's `levelFinished` once level `level` has ended, whatever its stars: the next level opens,
// unless a later one already is.
int LevelFinishedAfter(int levelFinished, int level);

}  // namespace sarvoli
