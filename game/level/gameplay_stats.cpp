/*
 * Copies the bowl limit and item records out of the progress store on waking and answers lookups
 * by name from that copy.
 */
#include "game/level/gameplay_stats.h"

#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void GameplayStats::Awake() {
    SessionOf(world()).levelItems.Attach(this);
    _progressManager = SessionOf(world()).ChangeProgress();
    // Attaching comes before this exit, so the session finds the items even without a store.
    if (!_progressManager) {
        return;
    }
    maxBowl = _progressManager->maxBowl;
    // Both arrays are in item order; a record the store lacks keeps the scene's values.
    const std::vector<Toppings>& live = _progressManager->toppings;
    for (std::size_t i = 0; i < toppings.size() && i < live.size(); ++i) {
        toppings[i].owned = live[i].owned;
        toppings[i].amount = live[i].amount;
        toppings[i].refillTime = live[i].refillTime;
    }
}

void GameplayStats::OnDestroy() {
    SessionOf(world()).levelItems.Detach(this);
}

const Toppings* GameplayStats::Find(std::string_view name) const {
    for (const Toppings& record : toppings) {
        if (record.Name() == name) {
            // Points into the vector, so it is void once toppings is resized.
            return &record;
        }
    }
    return nullptr;
}

}  // namespace sarvoli
