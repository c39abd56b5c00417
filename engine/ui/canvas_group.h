#pragma once

#include "engine/core/component.h"

namespace engine {

// Fades and switches a whole subtree: the alpha multiplies into every image and text below (nested groups
// multiply), `interactable` false makes every button and slider below not interactable, and
// `blocksRaycasts` false lets fingers pass through the subtree to what is underneath.
class CanvasGroup : public Component {
  public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);

  private:
    float alpha_ = 1;
};

}  // namespace engine
