/*
 * Sets up the children of a bowl or an order each time the component is enabled, and prices the
 * result. OnEnable clears the previous contents, records which items are owned, then passes each
 * child to ShowAsOrder or ShowAsBowl depending on `orderSet`. `matchIndex` is the shared count:
 * ShowAsOrder builds it here, TapManager raises it for a bowl, and both the price and the order
 * check read it.
 */
#include "game/level/mirot_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "game/core/progress_manager.h"
#include "game/level/gameplay_stats.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

bool DeveloperMode(const Session& session) {
    const ProgressManager* store = session.Progress();
    return store && store->debugMode;
}

}  // namespace

int MirotScript::GetMirotPrice() const {
    const int price = BowlPrice(matchIndex, mirotPrice);
    if (DeveloperMode(SessionOf(world()))) {
        engine::log::Debug("Mirot price {}", price);
    }
    return price;
}

void MirotScript::EnableChecklist() {
    if (checklist) {
        checklist->SetActive(true);
    }
}

void MirotScript::OnEnable() {
    mirotPrice = kBasePrice;
    matchIndex = 0;
    children.clear();
    children.reserve(gameObject().ChildCount());
    TakeOwnership();
    for (const auto& owned : gameObject().Children()) {
        engine::GameObject& child = *owned;
        children.push_back(&child);
        // The offset is added to the current sorting order, so repeating it on a later showing
        // would push the pictures up again. `firstEnabled` is cleared only after the loop so that
        // all children get it.
        if (firstEnabled && orderOffset > 0) {
            RaiseDrawingOrder(child);
        }
        if (orderSet) {
            ShowAsOrder(child);
        } else {
            ShowAsBowl(child);
        }
    }
    firstEnabled = false;
}

// Ownership is fixed the first time the component is shown: later purchases do not change a running level.
void MirotScript::TakeOwnership() {
    const GameplayStats* stats = SessionOf(world()).levelItems.Get();
    if (!stats) {
        return;
    }
    // try_emplace keeps an entry that already exists, which is what holds the first answer on
    // later showings.
    for (const Toppings& record : stats->toppings) {
        childBoolCol.try_emplace(std::string(record.Name()), record.owned);
    }
}

// A child without a picture of its own is a group: every picture below it moves up instead.
void MirotScript::RaiseDrawingOrder(engine::GameObject& child) const {
    if (auto* own = child.GetComponent<engine::Renderable>()) {
        own->sortingOrder += orderOffset;
        return;
    }
    for (engine::Renderable* below : child.GetComponentsInChildren<engine::Renderable>(true)) {
        below->sortingOrder += orderOffset;
    }
}

void MirotScript::ShowAsBowl(engine::GameObject& child) {
    const std::string& name = child.Name();
    child.SetActive(name == _mirotString || name == _shadowString);
}

void MirotScript::ShowAsOrder(engine::GameObject& child) {
    const std::string& name = child.Name();
    // The tick is handled before the count below, so it never adds to `matchIndex`. It starts
    // hidden because a visible tick marks the order as served.
    if (name == _checkListString) {
        checklist = &child;
        child.SetActive(false);
        return;
    }
    // Each item is counted first and taken back if it stays hidden: the base plus two shown
    // toppings out of four ends at 3.
    matchIndex += 1;
    if (name == _mirotString) {
        child.SetActive(true);
        return;
    }
    const auto owned = childBoolCol.find(name);
    // An item with no ownership entry counts as not owned, and the random draw is made only for
    // owned toppings.
    const bool shown =
        owned != childBoolCol.end() && owned->second && world().random().Value() > kToppingSkipChance;
    child.SetActive(shown);
    if (!shown) {
        matchIndex -= 1;
    }
}

}  // namespace sarvoli
