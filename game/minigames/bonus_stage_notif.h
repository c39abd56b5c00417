#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class BonusAds;
class LevelManager;

// The menu's offer of the bonus stage. Once the menu tour is done and the ad wait is over, it shows in
// about 65 of 100 menu visits (one draw per visit, made only then). Taking it spends a bonus token, or
// without one asks whether to watch a video instead.
class BonusStageNotif : public engine::Component {
  public:
    // Above this draw (uniform in 0..1) the offer shows.
    static constexpr float kShowAbove = 0.35f;

    engine::WeakRef<engine::GameObject> bonusStagePanel;
    LocalizedText messageAsk;  // the question when the player has no token
    engine::WeakRef<BonusAds> bonusAdsScript;
    engine::WeakRef<LevelManager> levelManager;

    // With a token: spends it and opens "BonusStage". Without: Yes asks for the bonus-stage video, No
    // hides the offer.
    void CheckToken();

  protected:
    void Start() override;

  private:
    bool OfferDue() const;
    void HidePanel();

    bool opening_ = false;
};

}  // namespace sarvoli
