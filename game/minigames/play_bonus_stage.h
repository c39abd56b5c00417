#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Button;
}

namespace sarvoli {

class ButtonDisabler;
class NoticeManager;

// The menu's bonus-stage button: usable exactly while the player holds a bonus token, and a press spends
// one and opens the bonus stage. A second press while the scene is already on its way spends nothing.
class PlayBonusStage : public engine::Component {
  public:
    engine::WeakRef<NoticeManager> noticeManager;
    engine::WeakRef<ButtonDisabler> buttonDisabler;
    engine::WeakRef<engine::Button> thisButton;

    // Without a token, says so; otherwise spends one and changes to "BonusStage".
    void PlayBonusLevel();

  protected:
    void Start() override;
    void Update() override;

  private:
    bool opening_ = false;
};

}  // namespace sarvoli
