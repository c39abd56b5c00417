/*
 * Looks the item up in the progress store at start and switches the object accordingly; no store
 * or no record counts as not owned.
 */
#include "game/shop/button_enabler.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void ButtonEnabler::Start() {
    ProgressManager* store = ProgressManager::progressManager;
    const Toppings* record = store ? store->GetTopping(buttonName) : nullptr;
    buttonStatus = record != nullptr && record->owned;
    gameObject().SetActive(buttonStatus);
}

}  // namespace sarvoli
