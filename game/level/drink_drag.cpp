/*
 * Adds the filling, delivery and disposal of a drink to the shared finger dragging. Appearing
 * starts a tween on the liquid, and `empty` stays true until it completes, which blocks delivery
 * but not throwing away. The base class calls TryDeliver, ThrowAway or GlideHome on release, after
 * checking that `tapManager` is set, so they use it without a test of their own.
 */
#include "game/level/drink_drag.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/shown.h"
#include "game/level/customer_script.h"
#include "game/level/drink_script.h"
#include "game/level/tap_manager.h"

namespace sarvoli {

void DrinkDrag::OnEnable() {
    FingerDrag::OnEnable();
    drinkOrder = nullptr;
    StartFill();
}

void DrinkDrag::OnDisable() {
    FingerDrag::OnDisable();
    if (liquid) {
        if (auto* tweens = world().FindModule<engine::TweenManager>()) {
            // The fill runs on the liquid's object, so the base class's kill on the cup's own
            // object is not aimed at it.
            tweens->KillTarget(&liquid->gameObject());
        }
    }
}

void DrinkDrag::StartFill() {
    empty = true;
    // Without a liquid there is nothing to fill, and the cup counts as full at once.
    if (!liquid) {
        empty = false;
        return;
    }
    liquid->SetLocalScale({1, 0});
    world()
        .Module<engine::TweenManager>()
        .ScaleY(*liquid, 1, fillDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { empty = false; });
}

bool DrinkDrag::TryDeliver(engine::GameObject& customer) {
    // The order's last shown drink picture; whatever was released over before does not count.
    drinkOrder = nullptr;
    if (engine::GameObject* group = customer.Find(CustomerScript::kDrinkGroupPath)) {
        for (const auto& child : group->Children()) {
            // Eating or walking off hides the balloon, so a picture beneath it no longer counts
            // and the cup is refused.
            if (ShownInHierarchy(child.get())) {
                drinkOrder = child.get();
            }
        }
    }
    engine::GameObject* wanted = drinkOrder.Get();
    auto* script = customer.GetComponent<CustomerScript>();
    if (!script || !wanted || !wanted->CompareTag(gameObject().Tag()) || empty) {
        return false;
    }
    auto* drinks = wanted->GetComponentInParent<DrinkScript>();
    // A drink that is already ticked has been served.
    if (drinks && ShownSelf(drinks->checklist)) {
        return false;
    }
    // May call Happy and hide the balloon; `wanted` is only hidden by that, so its tag can still
    // be read below.
    script->OrderCompleted();
    script->ResetTimer();
    if (drinks) {
        drinks->EnableChecklist();
    }
    tapManager->ClearDrinks(wanted->Tag());
    gameObject().SetActive(false);
    return true;
}

void DrinkDrag::ThrowAway() {
    PlayTrashSound();
    TapManager& counter = *tapManager;
    counter.SubtractMoney(kThrowAwayPrice);
    const std::string tag = gameObject().Tag();
    gameObject().SetActive(false);
    counter.ClearDrinks(tag);
}

void DrinkDrag::GlideHome() {
    // Any tag other than "Tea" goes to the orange juice place.
    GlideTo(gameObject().CompareTag("Tea") ? tapManager->teaPos : tapManager->orangePos);
}

void DrinkDrag::Describe(engine::Description& description) const {
    description.text = fmt::format("{}{}", empty ? "filling" : "full", Dragging() ? ", held" : "");
}

}  // namespace sarvoli
