#pragma once

#include "engine/core/clock.h"

namespace engine {

// A clock that only moves when told, for tests and headless runs. Frame-by-frame advances of fractional
// seconds keep the part smaller than a tick, so 30 advances of 1/30 s move the clock by exactly 1 s.
class VirtualClock : public IClock {
  public:
    // 2026-01-01T10:00:00.
    VirtualClock();
    explicit VirtualClock(DateTime start);

    DateTime Now() const override { return now_; }

    // Jumps to `time` and forgets any carried fraction of a tick.
    void Set(DateTime time);
    // Moves by a whole number of ticks; negative spans move the clock back.
    void Advance(TimeSpan span);
    // Moves by `seconds`, carrying the fraction of a tick to the next advance. Non-finite values are
    // ignored with a warning.
    void AdvanceSeconds(double seconds);

  private:
    DateTime now_;
    double carriedTicks_ = 0;  // the fraction of a tick not yet added, in [0, 1]
};

}  // namespace engine
