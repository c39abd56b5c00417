/*
 * Matches two buttons to the wheel's state on every frame and lets the player leave when no spin
 * is under way. Leave tests Turning() itself and also works when the wheel is gone.
 */
#include "game/minigames/wheel_controls.h"

#include "engine/ui/button.h"
#include "game/core/level_manager.h"
#include "game/minigames/wheel_of_fortune.h"
#include "game/session/session.h"

namespace sarvoli {

void WheelControls::Leave() {
    const WheelOfFortune* turning = wheel.Get();
    if (turning == nullptr || !turning->Turning()) {
        FollowFlow(SessionOf(world()), FlowEvent::BackToMenu);
    }
}

void WheelControls::Update() {
    const WheelOfFortune* turning = wheel.Get();
    if (turning == nullptr) {
        return;
    }
    // Equal values mean the button is out of step: interactable true with spinned true leads to
    // SetInteractable(false).
    if (engine::Button* spin = spinButton.Get(); spin && spin->Interactable() == turning->spinned) {
        spin->SetInteractable(!turning->spinned);
    }
    if (engine::Button* leave = leaveButton.Get(); leave && leave->Interactable() == turning->Turning()) {
        leave->SetInteractable(!turning->Turning());
    }
}

}  // namespace sarvoli
