/*
 * Hides its object at start if the level's record marks the item as not owned; without a record
 * nothing changes.
 */
#include "game/level/owned_item_only.h"

#include "engine/core/game_object.h"
#include "game/level/gameplay_stats.h"
#include "game/session/session.h"

namespace sarvoli {

void OwnedItemOnly::Start() {
    const GameplayStats* stats = SessionOf(world()).levelItems.Get();
    const Toppings* record = stats ? stats->Find(ToppingName(item)) : nullptr;
    if (record && !record->owned) {
        gameObject().SetActive(false);
    }
}

}  // namespace sarvoli
