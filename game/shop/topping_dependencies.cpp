/*
 * Shows an item's buy button once the item it depends on is owned and it is not owned itself. The
 * state is worked out at start and again after each completed purchase the scheduler reports, so
 * the owned flags must be up to date before that event is raised.
 */
#include "game/shop/topping_dependencies.h"

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"
#include "game/shop/topping_lock.h"
#include "game/shop/upgrade_manager.h"

namespace sarvoli {

namespace {

bool Owned(const Session& session, Topping item) {
    const ProgressManager* store = session.Progress();
    const Toppings* record = store ? store->GetTopping(item) : nullptr;
    // A missing store or record counts as not owned.
    return record && record->owned;
}

}  // namespace

bool ToppingDependencies::Offered(const Session& session, Topping prerequisite, Topping item) {
    return Owned(session, prerequisite) && !Owned(session, item);
}

void ToppingDependencies::Start() {
    Evaluate();
    // The scheduler is remembered so that OnDestroy unsubscribes from the same one that was
    // subscribed to here.
    scheduler_ = UpgradeManager::Instance;
    if (UpgradeManager* scheduler = scheduler_.Get()) {
        scheduler->OnUpgradeComplete.Subscribe(this, &ToppingDependencies::OnUpgradeComplete);
    }
}

void ToppingDependencies::OnDestroy() {
    if (UpgradeManager* scheduler = scheduler_.Get()) {
        scheduler->OnUpgradeComplete.Unsubscribe(this, &ToppingDependencies::OnUpgradeComplete);
    }
}

void ToppingDependencies::OnUpgradeComplete(const std::string& /*topping*/, UpgradeMode mode) {
    if (mode == UpgradeMode::BUY) {
        Evaluate();
    }
}

// A purchase already paid for and still waiting keeps the buy button hidden: the item button beside it
// shows the item as bought.
void ToppingDependencies::Evaluate() {
    engine::GameObject* button = buyButton.Get();
    if (!button) {
        return;
    }
    const auto* lock = gameObject().GetComponent<ToppingLock>();
    // The lock is optional: without a ToppingLock on this object, ownership alone decides. With
    // the prerequisite owned and the item not, the button shows unless the lock reports the item
    // as bought.
    button->SetActive(Offered(SessionOf(world()), toppingDepend, thisTopping) && !(lock && lock->Bought()));
}

}  // namespace sarvoli
