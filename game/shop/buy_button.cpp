/*
 * Gives a button a single click action by clearing its listeners before adding the new one; a
 * missing button is skipped.
 */
#include "game/shop/buy_button.h"

#include "engine/ui/button.h"

namespace sarvoli {

void BuyButton::SetListener(std::function<void()> action) const {
    if (engine::Button* target = button.Get()) {
        target->onClick.RemoveAllListeners();
        target->onClick.AddListener(std::move(action));
    }
}

}  // namespace sarvoli
