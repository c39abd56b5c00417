#pragma once

#include "engine/core/component.h"
#include "game/core/topping.h"

namespace sarvoli {

// An item button of the counter that is shown only when the level's copy of the item records says the
// player owns the item; a row of such buttons closes up around the missing ones.
class OwnedItemButton : public engine::Component {
  public:
    explicit OwnedItemButton(Topping item) : item(item) {}

    Topping item;

  protected:
    void Start() override;
};

}  // namespace sarvoli
