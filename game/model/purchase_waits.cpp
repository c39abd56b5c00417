/*
 * Tracks purchase waits in two maps under the same key, one for start times and one for due times.
 * StartWait and EndWait change both so that they stay in step.
 */
#include "game/model/purchase_waits.h"

#include "engine/core/time_span.h"

namespace sarvoli {

bool PurchaseRunning(const PurchaseTimes& times, const std::string& key) {
    return times.contains(key);
}

void StartWait(PurchaseTimes& started, PurchaseTimes& due, const std::string& key, engine::DateTime now,
               int minutes) {
    // Assignment overwrites, so starting a running key again would restart its wait;
    // PurchaseRunning can tell beforehand.
    started[key] = now;
    due[key] = now.AddMinutes(minutes);
}

bool FallsDue(engine::DateTime due, engine::DateTime now) {
    return due - now <= engine::TimeSpan::Zero;
}

bool StillWaiting(const PurchaseTimes& due, const std::string& key, engine::DateTime now) {
    const auto found = due.find(key);
    // False means either no wait under the key or one already due.
    return found != due.end() && !FallsDue(found->second, now);
}

void EndWait(PurchaseTimes& started, PurchaseTimes& due, const std::string& key) {
    due.erase(key);
    started.erase(key);
}

}  // namespace sarvoli
