/*
 * Polls one wallet figure each frame and rewrites the menu text only when it differs from the
 * value last shown.
 */
#include "game/shop/wallet_display.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void WalletDisplay::Start() {
    valueText_ = gameObject().GetComponentInChildren<engine::Text>(true);
    Refresh();
}

void WalletDisplay::Update() {
    Refresh();
}

void WalletDisplay::Refresh() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    engine::Text* text = valueText_.Get();
    // An empty shownValue_ equals no int, so even a first figure of 0 gets written.
    if (!progress || !text || shownValue_ == progress->*figure_) {
        return;
    }
    shownValue_ = progress->*figure_;
    text->SetText(format_(*shownValue_));
}

}  // namespace sarvoli
