/*
 * Settles once, at start, whether a stand stays active: with a bowl count of 2, stand 3 turns
 * itself off and stand 2 stays.
 */
#include "game/level/tatakan_script.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void TatakanScript::Start() {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (store && store->maxBowl < mirotNth) {
        gameObject().SetActive(false);
    }
}

void TatakanScript::Describe(engine::Description& description) const {
    description.text = "slot " + std::to_string(mirotNth);
}

}  // namespace sarvoli
