/*
 * Reacts to one finger holding, dropping or discarding a bowl, while TapManager keeps the shared
 * counter state. Touching a bowl makes it TapManager's `mirotOnScene`, and each bowl's Update
 * compares itself with that pointer to show or hide its arrow. Delivery and throwing away both end
 * in TapManager::TakeOff, which frees the slot and picks the next active bowl.
 */
#include "game/level/mirot_drag.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/core/shown.h"
#include "game/level/customer_script.h"
#include "game/level/mirot_script.h"
#include "game/level/tap_manager.h"

namespace sarvoli {

void MirotDrag::Awake() {
    mirotScript = gameObject().GetComponent<MirotScript>();
    arrow = gameObject().Find(MirotScript::kArrowName);
}

void MirotDrag::Update() {
    if (arrow) {
        const TapManager* counter = tapManager.Get();
        arrow->SetActive(counter && counter->mirotOnScene == &gameObject());
    }
}

void MirotDrag::OnSelected() {
    if (TapManager* counter = tapManager.Get()) {
        counter->mirotOnScene = &gameObject();
    }
    // Toppings knocked about by a drop go back to their places.
    for (const auto& child : gameObject().Children()) {
        if (child->Name() != MirotScript::_mirotString && child->Name() != MirotScript::_shadowString) {
            child->transform().SetLocalPosition({0, 0});
        }
    }
}

void MirotDrag::GlideHome() {
    // `id` is read at the moment of release, so a bowl whose slot changed while it was held glides
    // to the new one.
    GlideTo(tapManager->mirotPos[static_cast<std::size_t>(id)]);
}

bool MirotDrag::TryDeliver(engine::GameObject& customer) {
    auto* script = customer.GetComponent<CustomerScript>();
    engine::GameObject* order = customer.Find(CustomerScript::kMirotSetPath);
    custOrder = order;
    auto* wanted = order ? order->GetComponent<MirotScript>() : nullptr;
    // A bowl part that is already ticked has been served; a second bowl would pay for a missing drink.
    const bool served = wanted && ShownSelf(wanted->checklist);
    // `wanted` is tested before `*order` is used: it can only be set when `order` is. A refused
    // bowl leaves the customer and the counter unchanged.
    if (!script || !wanted || served || !tapManager->CheckOrder(gameObject(), *order)) {
        return false;
    }
    script->mirotPrice = mirotScript ? mirotScript->GetMirotPrice() : MirotScript::kBasePrice;
    script->OrderCompleted();
    script->ResetTimer();
    // The tick shown here is what `served` reads on the next attempt, so one order part takes one
    // bowl.
    wanted->EnableChecklist();
    tapManager->TakeOff(gameObject());
    return true;
}

void MirotDrag::ThrowAway() {
    PlayTrashSound();
    const int price = mirotScript ? mirotScript->GetMirotPrice() : MirotScript::kBasePrice;
    TapManager& counter = *tapManager;
    counter.TakeOff(gameObject());
    counter.SubtractMoney(price);
}

void MirotDrag::Describe(engine::Description& description) const {
    description.text = fmt::format("slot {}{}", id, Dragging() ? ", held" : "");
}

}  // namespace sarvoli
