/*
 * Works out from clock times how many lives are due and when the next one comes. Nothing is stored
 * here: the caller keeps the returned time and gets the new total from LivesAfter.
 */
#include "game/model/lives_refill.h"

#include <algorithm>

#include "engine/core/time_span.h"

namespace sarvoli {

LivesRefill LivesRefill::Check(int lives, engine::DateTime nextLivesAdd, double minutesAddLives,
                               engine::DateTime now) {
    if (lives > kMaxLives - 1) {
        return {0, nextLivesAdd};
    }
    const engine::TimeSpan period = engine::TimeSpan::FromMinutes(minutesAddLives);
    if (now > nextLivesAdd + period * 4) {
        return {kMaxLives, nextLivesAdd};
    }
    for (int periods = 3; periods >= 0; --periods) {
        // With 15-minute periods and the next life at 12:00, a check at 12:20 fails for 3 and 2,
        // passes for 1 (12:15), and gives 2 lives with the next at 12:35.
        if (now > nextLivesAdd + period * periods) {
            return {periods + 1, now + period};
        }
    }
    return {0, nextLivesAdd};
}

int LivesRefill::LivesAfter(int lives) const {
    // Returning early keeps lives above the cap, which the clamp below would cut to 5.
    if (added == 0) {
        return lives;
    }
    return std::clamp(lives + added, 0, kMaxLives);
}

engine::DateTime StartLivesPeriod(engine::DateTime nextLivesAdd, double minutesAddLives,
                                  engine::DateTime now) {
    if (nextLivesAdd < now) {
        return now + engine::TimeSpan::FromMinutes(minutesAddLives);
    }
    return nextLivesAdd;
}

}  // namespace sarvoli
