#include "game/shop/money_display.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void MoneyDisplay::Start() {
    moneyText = gameObject().GetComponentInChildren<engine::Text>(true);
    Refresh();
}

void MoneyDisplay::Update() {
    Refresh();
}

void MoneyDisplay::Refresh() {
    const ProgressManager* progress = ProgressManager::progressManager;
    engine::Text* text = moneyText.Get();
    if (!progress || !text || money == progress->money) {
        return;
    }
    money = progress->money;
    text->SetText(fmt::format("{} k", *money));
}

}  // namespace sarvoli
