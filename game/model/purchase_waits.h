#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"

namespace sarvoli {

// The waits of the shop's purchases, by timer key ("Emping_buy", "Kerupuk_amount", "Mangkok"): when each
// started, or when each falls due.
using PurchaseTimes = std::map<std::string, engine::DateTime>;

// Whether a purchase under `key` has its wait running. It was paid when the wait started, so a second
// "Yes" for it pays nothing and starts nothing.
bool PurchaseRunning(const PurchaseTimes& times, const std::string& key);

// Starts the wait of a purchase made at `now`: it falls due `minutes` later.
void StartWait(PurchaseTimes& started, PurchaseTimes& due, const std::string& key, engine::DateTime now,
               int minutes);

// A wait falls due once its due time has come (at that very moment too).
bool FallsDue(engine::DateTime due, engine::DateTime now);

// Whether the wait under `key` is still to be waited out at `now`: there is one, and it has not fallen
// due.
bool StillWaiting(const PurchaseTimes& due, const std::string& key, engine::DateTime now);

// Drops a delivered purchase's wait.
void EndWait(PurchaseTimes& started, PurchaseTimes& due, const std::string& key);

}  // namespace sarvoli
