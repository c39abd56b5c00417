#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace sarvoli {

class LevelManager;

// A control that goes back to the menu through the run's scene changer.
class BackToMenu : public engine::Component {
  public:
    // Bound to the control: changes the scene to "MenuScreen". This is the result screen's
    // 'ShowInterstitials', which shows no ad.
    void ReturnToMenu();

  protected:
    void Awake() override;

  private:
    engine::WeakRef<LevelManager> levelManager;
};

}  // namespace sarvoli
