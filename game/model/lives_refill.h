#pragma once

#include "engine/core/date_time.h"

namespace sarvoli {

// Lives (shown as clean bowls) come back one per period while the player is below the cap, and the
// periods run on the local clock, so lives also come back while the game is closed.
struct LivesRefill {
    static constexpr int kMaxLives = 5;

    int added = 0;                  // lives to add; 0 when nothing is due
    engine::DateTime nextLivesAdd;  // the refill time after this check

    // One check. With lives above 4 nothing is due. Otherwise the first row that holds wins:
    //   now > next + 4 periods: 5 lives, next unchanged
    //   now > next + k periods (k = 3, 2, 1, 0): k + 1 lives, next = now + one period
    // so partial progress towards the following life is dropped at each refill.
    static LivesRefill Check(int lives, engine::DateTime nextLivesAdd, double minutesAddLives,
                             engine::DateTime now);

    // The lives after adding this refill's: a refill never takes them past the cap (lives a bonus raised
    // above it get nothing added, so they stay).
    int LivesAfter(int lives) const;
};

// When the next life comes once a refill period is asked for: a period still running keeps its time, one
// that has passed (or was never set) starts now.
engine::DateTime StartLivesPeriod(engine::DateTime nextLivesAdd, double minutesAddLives,
                                  engine::DateTime now);

}  // namespace sarvoli
