#pragma once

#include <array>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class CustomerScript;

// The drink part of an order (the balloon's "DrinkGroup"). Each time it is shown it hides its tick and
// decides whether the order wants a drink (one chance in two), and which one among the drinks the player
// owned when the level started; it tells the customer how many items the order has (`totalOrder` 1 or 2). Its
// children are the two drink pictures, tagged "Tea" and "OrangeJuice", and the tick "CheckList".
class DrinkScript : public engine::Component {
  public:
    static constexpr float kDrinkChance = 0.5f;  // a drink is wanted when a uniform draw exceeds this

    std::array<engine::GameObject*, 2> drinkObj{};  // 0 the Tea picture, 1 the OrangeJuice picture
    CustomerScript* custScript = nullptr;           // the customer above; found when first shown if unset
    bool orderSet = false;                          // set on the order balloon's drink group
    bool orderDrink = false;
    engine::GameObject* checklist = nullptr;  // the "CheckList" child

    // Shows the tick of a delivered drink.
    void EnableChecklist();
    // The shown drink picture, or null when the order wants no drink.
    engine::GameObject* WantedDrink() const;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void ShowOnly(int index);
};

}  // namespace sarvoli
