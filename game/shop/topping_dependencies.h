#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/topping.h"
#include "game/core/upgrade_mode.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class Session;

class UpgradeManager;

// Offers an item for sale only once the item it builds on is owned: the item's buy button shows exactly
// while `toppingDepend` is owned and `thisTopping` is not. Looked at again after every finished purchase of
// any item, since owning one item can open several others.
class ToppingDependencies : public engine::Component {
  public:
    Topping toppingDepend = Topping::Mirot;  // the prerequisite
    Topping thisTopping = Topping::Mirot;
    engine::WeakRef<engine::GameObject> buyButton;

    // Whether the buy button of `item` is offered: its prerequisite has a record that is owned, and the
    // item itself is not owned (an item without a record counts as not owned).
    static bool Offered(const Session& session, Topping prerequisite, Topping item);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnUpgradeComplete(const std::string& topping, UpgradeMode mode);
    void Evaluate();

    engine::WeakRef<UpgradeManager> scheduler_;
};

}  // namespace sarvoli
