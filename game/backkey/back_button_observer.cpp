/*
 * Keeps a panel on the back-button handler's stack while it is enabled, and closes it when a back
 * press finds it on top. Enabling subscribes ClosePanel to the shared event and adds the panel;
 * disabling takes both back. Closing leaves the stack at once as well.
 */
#include "game/backkey/back_button_observer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/backkey/back_button_handler.h"
#include "game/core/constants.h"
#include "game/core/progress_manager.h"
#include "game/presentation/animate_ui.h"
#include "game/session/session.h"

namespace sarvoli {

void BackButtonObserver::Awake() {
    backHandler = world().FindObjectOfType<BackButtonHandler>();
}

void BackButtonObserver::OnEnable() {
    JoinBackButtonHandler();
}

void BackButtonObserver::JoinBackButtonHandler() {
    // Unsubscribing first keeps a second join, say by hand after OnEnable, from hearing one press
    // twice.
    BackButtonHandler::backPressed.Unsubscribe(this, &BackButtonObserver::ClosePanel);
    BackButtonHandler::backPressed.Subscribe(this, &BackButtonObserver::ClosePanel);
    // Awake may have run before the handler existed, so a failed lookup is tried again.
    if (!backHandler) {
        backHandler = world().FindObjectOfType<BackButtonHandler>();
    }
    if (BackButtonHandler* handler = backHandler.Get()) {
        handler->AddPanel(gameObject());
    }
}

void BackButtonObserver::OnDisable() {
    RemoveBackButtonHandler();
}

void BackButtonObserver::RemoveBackButtonHandler() {
    BackButtonHandler::backPressed.Unsubscribe(this, &BackButtonObserver::ClosePanel);
    if (BackButtonHandler* handler = backHandler.Get()) {
        handler->RemovePanel(gameObject());
    }
}

void BackButtonObserver::ClosePanel() {
    BackButtonHandler* handler = backHandler.Get();
    const ProgressManager* store = SessionOf(world()).Progress();
    const bool menuTutorialDone = store && store->menuTutsDone;
    // A missing progress store counts as a tutorial not done: outside the menu the press is then
    // ignored.
    if (!handler || (handler->SceneName() != Constants::MenuScreen && !menuTutorialDone)) {
        return;
    }
    if (!handler->CheckTopMostPanel(gameObject())) {
        return;
    }
    if (invokeAction && action) {
        action();
    }
    if (auto* animation = gameObject().GetComponent<AnimateUI>()) {
        animation->Disappear();
    } else {
        gameObject().SetActive(false);
    }
    RemoveBackButtonHandler();
}

}  // namespace sarvoli
