/*
 * Binds the shared wallet display to the money field and writes 1500 as 1500 k, without digit
 * grouping.
 */
#include "game/shop/money_display.h"

#include <fmt/format.h>

#include "game/core/progress_manager.h"

namespace sarvoli {

MoneyDisplay::MoneyDisplay()
    : WalletDisplay(&ProgressManager::money, [](int money) { return fmt::format("{} k", money); }) {}

}  // namespace sarvoli
