/*
 * Builds a catalogue record from its definition, turning the emoji text into a sprite on the way.
 */
#include "game/core/toppings.h"

#include <utility>

namespace sarvoli {

// Taken by value, so the picture, tables and display name can be moved out.
Toppings::Toppings(Definition definition)
    : ItemProgress{definition.owned, definition.amount, definition.refillTime},
      name(definition.name),
      image(engine::MakeEmojiSprite(std::move(definition.picture))),
      unlockPrice(definition.unlockPrice),
      refillAmountPrices(std::move(definition.refillAmountPrices)),
      waitTimer(std::move(definition.waitTimer)),
      instantCost(std::move(definition.instantCost)),
      itemLang(std::move(definition.itemLang)) {}

}  // namespace sarvoli
