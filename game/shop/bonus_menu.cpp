/*
 * Registers one holder for static callers and opens its panel by switching on child 0; a holder
 * without children does nothing.
 */
#include "game/shop/bonus_menu.h"

#include "engine/core/game_object.h"

namespace sarvoli {

BonusMenu* BonusMenu::instance = nullptr;

void BonusMenu::Awake() {
    if (instance == nullptr) {
        instance = this;
    }
}

void BonusMenu::OnDestroy() {
    // A holder that was not registered must leave the live one's registration alone.
    if (instance == this) {
        instance = nullptr;
    }
}

void BonusMenu::ShowPanel() {
    if (gameObject().ChildCount() > 0) {
        gameObject().Child(0)->SetActive(true);
    }
}

void BonusMenu::OpenBonusPanel() {
    if (instance) {
        instance->ShowPanel();
    }
}

}  // namespace sarvoli
