#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/core/toppings.h"

namespace sarvoli {

class ProgressManager;

// The level's own copy of the player's item records, taken when the level scene is created: stocks and
// ownership stay fixed for the level, whatever the shop does meanwhile. The counter and the orders read it
// through the session's `levelItems`.
class GameplayStats : public engine::Component {
  public:
    // `toppings`: one record per item in item order (the base, the eight toppings, the two drinks); the
    // values stay as given when there is no progress store.
    explicit GameplayStats(std::vector<Toppings> toppings = {}) : toppings(std::move(toppings)) {}

    std::vector<Toppings> toppings;
    int maxBowl = 1;  // bowls the counter holds in this level
    ProgressManager* _progressManager = nullptr;

    // The record named `name`, or null.
    const Toppings* Find(std::string_view name) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sarvoli
