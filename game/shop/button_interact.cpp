/*
 * Sets a button's interactable state from the tutorial flag in the player's progress and from
 * tutorial step events. Start and OnEnable both read the flag and lock the button only in the menu
 * screen, while a step can only unlock it. Without a progress store the button is neither locked
 * nor subscribed.
 */
#include "game/shop/button_interact.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "game/shop/tutorials_sequence.h"

namespace sarvoli {
namespace {

bool InMenuScreen(const Session& session) {
    const LevelManager* levels = SceneChanger(session);
    return levels && levels->CurrentLoadedScene() == Constants::MenuScreen;
}

}  // namespace

void ButtonInteract::Awake() {
    thisButton = gameObject().GetComponent<engine::Button>();
}

void ButtonInteract::Start() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    if (progress && InMenuScreen(SessionOf(world()))) {
        SetInteractable(progress->menuTutsDone);
    }
}

void ButtonInteract::OnEnable() {
    const ProgressManager* progress = SessionOf(world()).Progress();
    if (!progress) {
        return;
    }
    TutorialsSequence::tutorialStep.Subscribe(this, &ButtonInteract::OnTutorialStep);
    if (progress->menuTutsDone) {
        SetInteractable(true);
    } else if (InMenuScreen(SessionOf(world()))) {
        SetInteractable(false);
    }
}

void ButtonInteract::OnDisable() {
    TutorialsSequence::tutorialStep.Unsubscribe(this, &ButtonInteract::OnTutorialStep);
}

void ButtonInteract::OnTutorialStep(int step) {
    const ProgressManager* progress = SessionOf(world()).Progress();
    // With displayedIndex 3, step 2 changes nothing and step 3 or later unlocks. With
    // enableWhenDone the step number is ignored, so the flag must already be set when the step is
    // announced.
    const bool unlock = enableWhenDone ? (progress && progress->menuTutsDone) : step >= displayedIndex;
    if (unlock) {
        SetInteractable(true);
    }
}

void ButtonInteract::SetInteractable(bool interactable) {
    if (engine::Button* button = thisButton.Get()) {
        button->SetInteractable(interactable);
    }
}

}  // namespace sarvoli
