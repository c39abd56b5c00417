/*
 * Start checks mirotNth against maxBowl once: 3 against 2 deactivates the object, 2 against 2
 * leaves it, and without a ProgressManager nothing is hidden.
 */
#include "game/level/tatakan_script.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void TatakanScript::Start() {
    const ProgressManager* store = ProgressManager::progressManager;
    if (store && store->maxBowl < mirotNth) {
        gameObject().SetActive(false);
    }
}

void TatakanScript::Describe(engine::Description& description) const {
    description.text = "slot " + std::to_string(mirotNth);
}

}  // namespace sarvoli
