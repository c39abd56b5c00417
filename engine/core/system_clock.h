#pragma once

#include "engine/core/clock.h"

namespace engine {

// The machine's local time, to the tick the system clock offers.
class SystemClock : public IClock {
  public:
    DateTime Now() const override;
};

}  // namespace engine
