#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/core/time_span.h"
#include "game/core/upgrade_mode.h"
#include "game/model/shop_offer.h"
#include "game/shop/shop_dialogs.h"
#include "game/shop/upgrade_wait.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace sarvoli {

class MoveUI;
class Toppings;

// The shop's detail view of one item: its picture and name (or how to unlock it), its stock amount and
// refill time with the price and wait of the next upgrade of each, the buttons that buy the item or start
// an upgrade, and those that finish a running wait at once with gems. A purchase is confirmed, paid, and
// its timer written for the upgrade scheduler; the panel shows the scheduler's countdowns, and when an
// upgrade of an item completes it announces it and shows that item again.
//
// Money is in thousands, waits in minutes, gem prices in gems. Purchases need strictly more money than the
// price; gems are enough when they equal the gem price.
class UpgradePanel : public engine::Component {
  public:
    struct Wiring {
        engine::GameObject* panel = nullptr;
        UpgradeWait waitPanel;
        engine::Image* toppingImage = nullptr;
        engine::Text* descriptionDisplay = nullptr;
        engine::Text* amountText = nullptr;
        engine::Text* refillText = nullptr;
        engine::Text* amountPriceText = nullptr;  // the amount button's label
        engine::Text* refillPriceText = nullptr;  // the refill button's label
        engine::Button* buyButton = nullptr;
        engine::Text* buyPriceText = nullptr;  // the buy button's label
        engine::Button* amountUpgrade = nullptr;
        engine::Button* refillUpgrade = nullptr;
        engine::Button* amountAccelerate = nullptr;
        engine::Button* refillAccelerate = nullptr;
        engine::GameObject* extendedPanel = nullptr;
        // The wait of each purchase, shown beside its price so the player knows it before paying.
        engine::Text* buyWaitText = nullptr;
        engine::Text* amountWaitText = nullptr;
        engine::Text* refillWaitText = nullptr;
        ShopTexts texts;
    };

    explicit UpgradePanel(Wiring wiring) : wiring_(std::move(wiring)) {}

    int lastAmount = 0;
    float lastRefill = 0;
    int amountPriceIndex = 0;
    int refillPriceIndex = 0;

    // Shows the panel for the named item; a name without a catalogue record is ignored.
    void ShowUpgrade(const std::string& name);
    void HidePanel();
    // The purchase flow of the item shown: a question, then payment and the timer.
    void Purchase(UpgradeMode mode);
    // Asks whether to finish the item's running wait of that kind with gems.
    void SetTokenOption(UpgradeMode mode);
    void MaxOutButton(engine::Button* button);
    void RevertButton(engine::Button* button);
    void ContinueUpgrade();

    // The item shown, or null before the first.
    const Toppings* CurrentTopping() const;
    bool Showing() const;
    const Wiring& Parts() const { return wiring_; }

    void OnUpgradeProgress(const std::string& topping, engine::TimeSpan time, UpgradeMode mode);
    void OnUpgradeComplete(const std::string& topping, UpgradeMode mode);
    void OnSceneChanged(const std::string& sceneName);

  protected:
    void Start() override;
    // A language chosen in the options while the card is on screen shows on it in the next frame.
    void Update() override;
    void OnDestroy() override;

  private:
    // The prices, waits and gem prices a question was asked with: "Yes" keeps to them even when the
    // panel shows another item by then.
    struct AskedOffer {
        std::string item;
        std::string key;
        Offer offer;
    };

    void UpdatePanel();
    void ShowPriceAndWait(engine::Text* price, engine::Text* wait, int index) const;
    void ShowRunningUpgrade(engine::Button* upgrade, engine::Button* accelerate,
                            const std::string& key) const;
    void Buy(const AskedOffer& asked);
    void Upgrade(const AskedOffer& asked, UpgradeMode mode);
    void UseToken(const std::string& key, int gems);
    // Whether the track's value stands on the top of its ladder, as last shown.
    bool TrackAtTop(UpgradeMode mode) const;
    bool ShowsItem(const std::string& name) const;
    engine::GameObject* DeliveredPart(UpgradeMode mode) const;
    int TrackLevel(UpgradeMode mode) const;

    Wiring wiring_;
    engine::WeakRef<MoveUI> slideIn_;
    std::string currentName_;      // the item shown; empty before the first
    int shownLang_ = -1;           // the language of the texts last written
    bool rewritingTexts_ = false;  // for a language change: the texts again, without the slide-in
};

}  // namespace sarvoli
