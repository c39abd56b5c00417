#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/random.h"
#include "engine/core/time_span.h"
#include "engine/core/vec2.h"
#include "game/core/topping.h"
#include "game/core/upgrade_mode.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace sarvoli {

class ButtonDisabler;
class UpgradeManager;

// How one item button of the shop row looks. Locked (not owned, nothing pending): greyed, with a separate
// buy button that shows the price and bobs slowly up and down. Bought or owned: a normal button, no buy
// button. Upgrading: as owned, with an upgrade icon from the first progress report of any of the item's
// upgrades until a completion of the item. The bowl-set button carries one too (`mangkokBuy`): its buy
// button shows no price, and a pending upgrade of the first item (Mirot) opens the bowl-set panel.
class ToppingLock : public engine::Component {
  public:
    static constexpr float kBobRange = 5;  // canvas units above and below the resting place
    static constexpr float kBobSpeed = 1;  // canvas units per second

    engine::WeakRef<engine::GameObject> buyButton;
    Topping toppingName = Topping::Mirot;
    engine::WeakRef<engine::GameObject> upgradeIcon;
    bool mangkokBuy = false;

    // The buy button's action: opens the item in the topping panel and starts its purchase.
    void PurchaseTopping();

    bool Bought() const { return _bought; }
    // The pending keys of this item found when the menu opened.
    const std::vector<std::string>& UpgradeNames() const { return _upgradeNames; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnUpgradeProgress(const std::string& topping, engine::TimeSpan time, UpgradeMode mode);
    void OnUpgradeComplete(const std::string& topping, UpgradeMode mode);
    void TakePendingKeys();
    void ShowAsBought();
    void Enable(bool option);
    void ShowBuyButton(bool shown);
    void DrawOffset();

    bool _bought = false;
    std::vector<std::string> _upgradeNames;
    engine::WeakRef<ButtonDisabler> _buttonDisabler;
    engine::WeakRef<engine::RectTransform> buyRect_;
    engine::Vec2 _startPos;
    engine::Vec2 _offset;
    engine::WeakRef<UpgradeManager> scheduler_;
    // The bobbing draws from a sequence of its own, so that how long the menu was open never changes the
    // draws of the levels played after it.
    engine::Random bobbing_;
};

}  // namespace sarvoli
