#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace sarvoli {

class AdsManager;

// A developer's control for a test scene: asks for a rewarded video and logs "success ads" when it pays.
class TestRewardedAds : public engine::Component {
  public:
    void ShowRewarded();

  protected:
    void Start() override;

  private:
    engine::WeakRef<AdsManager> _adsManager;
};

}  // namespace sarvoli
