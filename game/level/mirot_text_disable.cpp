/*
 * Each frame, hides its own object when the progress store records a bowl limit of exactly 2;
 * without a store nothing changes.
 */
#include "game/level/mirot_text_disable.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void MirotTextDisable::Update() {
    const ProgressManager* store = ProgressManager::progressManager;
    if (store && store->maxBowl == 2 && gameObject().ActiveSelf()) {
        gameObject().SetActive(false);
    }
}

}  // namespace sarvoli
