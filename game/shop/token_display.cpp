#include "game/shop/token_display.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void TokenDisplay::Start() {
    tokenText = gameObject().GetComponentInChildren<engine::Text>(true);
    Refresh();
}

void TokenDisplay::Update() {
    Refresh();
}

void TokenDisplay::Refresh() {
    const ProgressManager* progress = ProgressManager::progressManager;
    engine::Text* text = tokenText.Get();
    if (!progress || !text || token == progress->token) {
        return;
    }
    token = progress->token;
    text->SetText(fmt::format("{:02}", *token));
}

}  // namespace sarvoli
