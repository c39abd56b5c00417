#pragma once

#include "engine/core/component.h"
#include "game/core/topping.h"

namespace sarvoli {

// Part of the counter that belongs to one item (its button, a drink's dispenser) and is shown only when the
// level's copy of the item records says the player owns the item; a row of item buttons closes up around
// the missing ones.
class OwnedItemOnly : public engine::Component {
  public:
    explicit OwnedItemOnly(Topping item) : item(item) {}

    Topping item;

  protected:
    void Start() override;
};

}  // namespace sarvoli
