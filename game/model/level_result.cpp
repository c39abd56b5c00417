/*
 * Pure rules that turn a finished level's money into stars, and the stars into record and unlock
 * results, which the caller has to store.
 */
#include "game/model/level_result.h"

#include <cstddef>

#include "game/model/saturating.h"

namespace sarvoli {

int StarsFor(float money, const std::array<float, 3>& turnover) {
    for (int stars = 3; stars > 0; --stars) {
        // Counting down from three lets the highest threshold reached win.
        if (money >= turnover[static_cast<std::size_t>(stars - 1)]) {
            return stars;
        }
    }
    return 0;
}

StarRecord RecordStars(int stars, std::optional<int> bestSoFar) {
    StarRecord record;
    record.newBest = !bestSoFar || *bestSoFar < stars;
    record.gemEarned = record.newBest && stars == 3;
    return record;
}

int LevelFinishedAfter(int levelFinished, int level) {
    // With levelFinished at 7, replaying level 3 keeps 7, while finishing level 7 gives 8.
    return levelFinished <= level ? SaturatingAdd(level, 1) : levelFinished;
}

}  // namespace sarvoli
