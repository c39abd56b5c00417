#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Button;
}

namespace sarvoli {

// A menu button that the menu tutorial keeps locked until the tutorial reaches step `displayedIndex`, or,
// with `enableWhenDone`, until the tutorial is done. A step event only ever unlocks.
class ButtonInteract : public engine::Component {
  public:
    int displayedIndex = 0;
    bool enableWhenDone = false;
    engine::WeakRef<engine::Button> thisButton;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnTutorialStep(int step);
    void SetInteractable(bool interactable);
};

}  // namespace sarvoli
