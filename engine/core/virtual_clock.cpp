#include "engine/core/virtual_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// 1/30 s is 333,333.33... ticks, which a double holds a hair below its true value; after three frames
// the carried fraction is 0.99999999... of a tick. A sum this close to the next whole tick counts as
// reaching it, so three frames make exactly 1,000,000 ticks.
constexpr double kTickTolerance = 1e-6;

// Beyond the whole range of date-times, so a clamped step still saturates the clock.
constexpr double kLargestStepTicks = 4e18;

}  // namespace

VirtualClock::VirtualClock() : VirtualClock(DateTime(2026, 1, 1, 10)) {}

VirtualClock::VirtualClock(DateTime start) : now_(start) {}

void VirtualClock::Set(DateTime time) {
    now_ = time;
    carriedTicks_ = 0;
}

void VirtualClock::Advance(TimeSpan span) {
    now_ = now_ + span;
}

void VirtualClock::AdvanceSeconds(double seconds) {
    if (!std::isfinite(seconds)) {
        log::Warning("virtual clock: ignoring an advance of {} seconds", seconds);
        return;
    }
    const double ticks = seconds * static_cast<double>(TimeSpan::kTicksPerSecond) + carriedTicks_;
    const double wholeTicks =
        std::clamp(std::floor(ticks + kTickTolerance), -kLargestStepTicks, kLargestStepTicks);
    carriedTicks_ = std::clamp(ticks - wholeTicks, 0.0, 1.0);
    now_ = now_ + TimeSpan::FromTicks(static_cast<std::int64_t>(wholeTicks));
}

}  // namespace engine
