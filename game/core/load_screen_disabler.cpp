/*
 * Subscribes on enable and unsubscribes on disable with the stored id, so the handler, which
 * captures this, is not left behind.
 */
#include "game/core/load_screen_disabler.h"

#include "engine/core/world.h"

namespace sarvoli {

void LoadScreenDisabler::OnEnable() {
    subscription_ = world().sceneLoaded.Subscribe(
        [this](engine::Scene&, engine::LoadSceneMode) { gameObject().SetActive(false); });
}

void LoadScreenDisabler::OnDisable() {
    world().sceneLoaded.Unsubscribe(subscription_);
}

}  // namespace sarvoli
