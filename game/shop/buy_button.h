#pragma once

#include <functional>
#include <string_view>

#include "engine/core/life_token.h"
#include "game/core/topping.h"

namespace engine {
class Button;
}

namespace sarvoli {

// One item button of the shop row and the item it opens.
struct BuyButton {
    Topping toppingName = Topping::Mirot;
    engine::WeakRef<engine::Button> button;

    std::string_view ToppingName() const { return sarvoli::ToppingName(toppingName); }
    // Replaces every click handler the button was given while playing by `action`.
    void SetListener(std::function<void()> action) const;
};

}  // namespace sarvoli
