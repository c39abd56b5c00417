#pragma once

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/time_span.h"

namespace engine {

// A clock that runs with another (the system clock on the desktop) but can be set and moved, so the
// automation driver's `clock set` and `clock advance` work in windowed runs: it keeps the offset between
// the two, and the offset keeps running with the source.
class AdjustableClock : public IClock {
  public:
    // Runs with `source` (the system clock when empty).
    explicit AdjustableClock(std::shared_ptr<const IClock> source = nullptr);

    DateTime Now() const override;
    // From now on Now() reads `time`, then runs on from there.
    void Set(DateTime time);
    void Advance(TimeSpan span);
    TimeSpan Offset() const { return offset_; }

  private:
    std::shared_ptr<const IClock> source_;
    TimeSpan offset_ = TimeSpan::Zero;
};

}  // namespace engine
