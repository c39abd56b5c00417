#include "game/shop/show_when_owned.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"

namespace sarvoli {

void ShowWhenOwned::Start() {
    ProgressManager* store = ProgressManager::progressManager;
    const Toppings* record = store ? store->GetTopping(itemName) : nullptr;
    owned = record != nullptr && record->owned;
    gameObject().SetActive(owned);
}

}  // namespace sarvoli
