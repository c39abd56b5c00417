#pragma once

#include "engine/core/life_token.h"
#include "game/core/topping.h"

namespace engine {
class Text;
}

namespace sarvoli {

// Pairs an item with the text on the counter that shows how many portions of it are left.
struct AmountObject {
    Topping topping = Topping::Mirot;
    engine::WeakRef<engine::Text> textObj;
};

}  // namespace sarvoli
