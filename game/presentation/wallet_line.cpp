/*
 * Formats the wallet line on every update but hands it to the Text only when it differs from the
 * last line set.
 */
#include "game/presentation/wallet_line.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void WalletLine::Update() {
    const ProgressManager* progress = ProgressManager::progressManager;
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!progress || !text) {
        return;
    }
    std::string line =
        fmt::format("🪙 {} k    💎 {}    🥣 {}", progress->money, progress->token, progress->lives);
    if (line != shown_) {
        text->SetText(line);
        // Moved from only now, after SetText has read it.
        shown_ = std::move(line);
    }
}

}  // namespace sarvoli
