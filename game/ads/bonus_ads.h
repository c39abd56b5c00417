#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"

namespace engine {
class Button;
}

namespace sarvoli {

class AdsManager;
class ButtonDisabler;
class LevelManager;

// The menu's rewarded videos: one for a bonus token, one that opens the bowl-cleaning game and one that
// opens the bonus stage, and the rate-the-game button that pays a bonus token once. Every video shares the
// one wait in the progress store: its buttons stay unusable until `nextAdTime`.
class BonusAds : public engine::Component {
  public:
    // The kinds of video, as `bonusType` holds them.
    static constexpr int kBonusTokenVideo = 0;
    static constexpr int kBowlCleaningVideo = 1;
    static constexpr int kBonusStageVideo = 2;

    struct Wiring {
        LocalizedText adsBonus;  // the message after a bonus-token video
        engine::Button* watchAdButton = nullptr;
        engine::Button* livesAdButton = nullptr;
        // The bonus-stage video is an ad button too, so it waits like the other two.
        engine::Button* bonusStageAdButton = nullptr;
        engine::Button* rateButton = nullptr;
        engine::Button* fbShareButton = nullptr;  // may be absent: the panel has no share control
    };

    explicit BonusAds(Wiring wiring);

    LocalizedText adsBonus;
    LocalizedText adsError{"Error membuka iklan", "Failed to load ads"};
    int bonusType = kBonusTokenVideo;

    void ShowRewardedAd();
    void ShowRewardedAdBowlClean();
    void ShowRewardedAdBonusStage();
    void RateMe();
    // What every paid-out video of this screen grants, by `bonusType`.
    void CustomCallBack();

    // "market://details?id=" followed by `applicationId`.
    static std::string StorePageAddress(const std::string& applicationId);

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowRewardedAdOfType(int type);
    void OnVideoFailed(const std::string& reason);
    // Follows the ad wait through the button's disabler; at exactly `nextAdTime` it leaves the button as
    // it is.
    void FollowAdWait(const engine::WeakRef<engine::Button>& button, bool waitOver, bool waitRunning);
    static void Disable(const engine::WeakRef<engine::Button>& button);

    engine::WeakRef<engine::Button> watchAdButton;
    engine::WeakRef<engine::Button> livesAdButton;
    engine::WeakRef<engine::Button> bonusStageAdButton_;
    engine::WeakRef<engine::Button> rateButton;
    engine::WeakRef<engine::Button> fbShareButton;
    engine::WeakRef<LevelManager> levelManager;
    engine::WeakRef<AdsManager> _adsManager;
};

}  // namespace sarvoli
