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

}  // namespace sarvoli
