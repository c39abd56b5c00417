#pragma once

#include <string>
#include <string_view>

#include "game/core/topping.h"

namespace sarvoli {

// The three kinds of timed purchase: the first purchase of an item, a larger stock amount, a shorter
// refill time. Upgrade events carry the item name and one of these.
enum class UpgradeMode { BUY = 0, AMOUNT = 1, REFILL = 2 };

// "_buy", "_amount" or "_refill".
std::string_view UpgradeSuffix(UpgradeMode mode);

// The key of a purchase or upgrade timer: the item name followed by the mode's suffix ("Cabe_amount").
std::string TimerKey(std::string_view itemName, UpgradeMode mode);
std::string TimerKey(Topping item, UpgradeMode mode);

// The bowl-set upgrade has a single track, so its timer key is the bare item name, without a suffix.
inline constexpr std::string_view kBowlSetTimerKey = "Mangkok";

}  // namespace sarvoli
