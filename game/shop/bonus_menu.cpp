/*
 * Keeps the bonus panel's holder in the session from Awake to OnDestroy, so OpenBonusPanel reaches
 * it from other screens; without a holder or a child, opening does nothing.
 */
#include "game/shop/bonus_menu.h"

#include "engine/core/game_object.h"
#include "game/session/session.h"

namespace sarvoli {

void BonusMenu::Awake() {
    SessionOf(world()).bonusMenu.AttachIfFree(this);
}

void BonusMenu::OnDestroy() {
    SessionOf(world()).bonusMenu.Detach(this);
}

void BonusMenu::ShowPanel() {
    if (gameObject().ChildCount() > 0) {
        gameObject().Child(0)->SetActive(true);
    }
}

void BonusMenu::OpenBonusPanel(Session& session) {
    if (BonusMenu* holder = session.bonusMenu.Get()) {
        holder->ShowPanel();
    }
}

}  // namespace sarvoli
