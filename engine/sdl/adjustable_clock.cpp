/*
 * Reads as the source's time plus one stored offset, which Set replaces and Advance adds to.
 */
#include "engine/sdl/adjustable_clock.h"

#include "engine/core/system_clock.h"

namespace engine {

AdjustableClock::AdjustableClock(std::shared_ptr<const IClock> source)
    : source_(source ? std::move(source) : std::make_shared<SystemClock>()) {}

DateTime AdjustableClock::Now() const {
    return source_->Now() + offset_;
}

void AdjustableClock::Set(DateTime time) {
    // Measured against the source, not Now(), so an earlier offset is dropped instead of counted
    // twice.
    offset_ = time - source_->Now();
}

void AdjustableClock::Advance(TimeSpan span) {
    offset_ += span;
}

}  // namespace engine
