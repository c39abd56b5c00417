/*
 * Start locks the button, and Update checks the progress each frame until the tutorial is done. A
 * missing progress store counts as not done, so the button stays locked until there is one.
 */
#include "game/shop/menu_tutorial_lock.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {
namespace {

bool MenuTutorialDone(const Session& session) {
    const ProgressManager* progress = session.Progress();
    return progress && progress->menuTutsDone;
}

}  // namespace

void MenuTutorialLock::Start() {
    thisButton = gameObject().GetComponent<engine::Button>();
    if (MenuTutorialDone(SessionOf(world()))) {
        // The tutorial was done earlier, so the component goes before it has touched the button's
        // state.
        world().Destroy(this);
        return;
    }
    if (engine::Button* button = thisButton.Get()) {
        button->SetInteractable(false);
    }
}

void MenuTutorialLock::Update() {
    engine::Button* button = thisButton.Get();
    if (!MenuTutorialDone(SessionOf(world())) || !button || button->Interactable()) {
        return;
    }
    button->SetInteractable(true);
    world().Destroy(this);
}

}  // namespace sarvoli
