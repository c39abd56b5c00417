#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/shop/buy_button.h"

namespace engine {
class Button;
}

namespace sarvoli {

// Wires the shop row to the shop panels when the menu opens: the bowl-set button shows the bowl-set panel,
// each item button the topping panel of its item.
class MenuDisplay : public engine::Component {
  public:
    engine::WeakRef<engine::Button> bowlButton;
    std::vector<BuyButton> buyButtons;

  protected:
    void Start() override;
};

}  // namespace sarvoli
