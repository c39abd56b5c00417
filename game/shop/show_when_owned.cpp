/*
 * Reads the item's record once and sets the object's active state from it; a missing store or
 * record hides the object.
 */
#include "game/shop/show_when_owned.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void ShowWhenOwned::Start() {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    const Toppings* record = store ? store->GetTopping(itemName) : nullptr;
    owned = record != nullptr && record->owned;
    gameObject().SetActive(owned);
}

}  // namespace sarvoli
