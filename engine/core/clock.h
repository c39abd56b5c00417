#pragma once

#include "engine/core/date_time.h"

namespace engine {

// The source of local date-times. Game code asks a clock instead of the system, so tests and headless
// runs can set and advance time.
class IClock {
  public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
};

}  // namespace engine
