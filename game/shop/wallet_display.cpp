/*
 * Polls one figure of the progress store each frame and rewrites its text only on a change.
 */
#include "game/shop/wallet_display.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void WalletDisplay::Start() {
    valueText = gameObject().GetComponentInChildren<engine::Text>(true);
    Refresh();
}

void WalletDisplay::Update() {
    Refresh();
}

void WalletDisplay::Refresh() {
    const ProgressManager* progress = ProgressManager::progressManager;
    engine::Text* text = valueText.Get();
    // An empty shownValue equals no number, so even a first figure of 0 is written.
    if (!progress || !text || shownValue == progress->*figure_) {
        return;
    }
    shownValue = progress->*figure_;
    text->SetText(format_(*shownValue));
}

}  // namespace sarvoli
