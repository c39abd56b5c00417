#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/core/time_span.h"
#include "game/core/localized_text.h"
#include "game/core/upgrade_mode.h"
#include "game/shop/shop_dialogs.h"
#include "game/shop/upgrade_wait.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

// Sells the next bowl of the counter: shows how many bowls the counter holds, asks, takes the money and
// starts the wait under the bowl-set key; while the wait runs it counts down and offers to finish it with
// gems (the add button stays out of reach meanwhile), and when the scheduler delivers the bowl it raises
// the count and says so. Once the count reaches `maxBowl` the panel shows that the set is complete.
class UpgradeBowlSet : public engine::Component {
  public:
    struct Wiring {
        engine::GameObject* panel = nullptr;
        UpgradeWait waitPanel;
        engine::Button* addButton = nullptr;  // with a child "coin" and a label
        engine::Text* description = nullptr;
        engine::Text* bowlInfo = nullptr;
        engine::Text* waitText = nullptr;  // the next bowl's wait, beside its price
        int maxBowl = 4;                   // the most bowls on sale
        ShopTexts texts;
    };

    explicit UpgradeBowlSet(Wiring wiring) : maxBowl(wiring.maxBowl), wiring_(std::move(wiring)) {}

    const int maxBowl;
    const std::string itemName{kBowlSetTimerKey};
    int currentBowlIndex = 0;  // the price index of the step last offered
    const LocalizedText maxedOutString{"Mangkok sudah maximal", "Bowl maxed out"};

    void ShowPanel();
    void HidePanel();
    bool Showing() const;
    // The add button's action.
    void AddBowl();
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
    // The texts, price and button for `count` bowls on the counter: on sale, waiting or maxed out.
    void ShowCount(int count);
    void ShowMaxedOut();
    void OfferGems();
    void UseToken(int price);
    void FinishStep();
    bool StepPending() const;

    Wiring wiring_;
    int shownLang_ = -1;  // the language of the texts last written
};

}  // namespace sarvoli
