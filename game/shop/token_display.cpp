/*
 * Binds the shared wallet display to the token field, padding with a zero so that 7 becomes 07.
 */
#include "game/shop/token_display.h"

#include <fmt/format.h>

#include "game/core/progress_manager.h"

namespace sarvoli {

TokenDisplay::TokenDisplay()
    : WalletDisplay(&ProgressManager::token, [](int token) { return fmt::format("{:02}", token); }) {}

}  // namespace sarvoli
