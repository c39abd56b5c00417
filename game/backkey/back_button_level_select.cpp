/*
 * Shows and hides a level-select canvas and ties its closing to the back key. OpenPanel subscribes
 * ClosePanel to the shared back-key event, enables the canvas and starts the panel's animation.
 * ClosePanel disables the canvas and ends the subscription, whether a press or a direct call
 * brought it about.
 */
#include "game/backkey/back_button_level_select.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/backkey/back_button_handler.h"
#include "game/presentation/animate_ui.h"

namespace sarvoli {

void BackButtonLevelSelect::Start() {
    TakeParts();
}

void BackButtonLevelSelect::TakeParts() {
    levelSelCanvas = gameObject().GetComponent<engine::Canvas>();
    basePanel = gameObject().GetComponentInChildren<AnimateUI>(true);
}

void BackButtonLevelSelect::OpenPanel() {
    // A button may open the canvas before the component's first frame.
    if (!levelSelCanvas) {
        TakeParts();
    }
    // Opened twice, it still closes with one press.
    BackButtonHandler::backPressed.Unsubscribe(this, &BackButtonLevelSelect::ClosePanel);
    BackButtonHandler::backPressed.Subscribe(this, &BackButtonLevelSelect::ClosePanel);
    if (engine::Canvas* canvas = levelSelCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    if (AnimateUI* panel = basePanel.Get()) {
        panel->StartTween();
    }
}

void BackButtonLevelSelect::ClosePanel() {
    // The action runs while the canvas is still enabled and ClosePanel still subscribed.
    if (invokeAction && action) {
        action();
    }
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
        canvas->SetEnabled(false);
    }
    BackButtonHandler::backPressed.Unsubscribe(this, &BackButtonLevelSelect::ClosePanel);
}

void BackButtonLevelSelect::OnDestroy() {
    // A canvas destroyed while open may not have passed through ClosePanel, and the static event
    // outlives this component.
    BackButtonHandler::backPressed.Unsubscribe(this, &BackButtonLevelSelect::ClosePanel);
}

}  // namespace sarvoli
