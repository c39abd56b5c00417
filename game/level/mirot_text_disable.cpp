/*
 * Hides its own object on the first update that finds the progress record's `maxBowl` at exactly
 * 2.
 */
#include "game/level/mirot_text_disable.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void MirotTextDisable::Update() {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (store && store->maxBowl == 2 && gameObject().ActiveSelf()) {
        gameObject().SetActive(false);
    }
}

}  // namespace sarvoli
