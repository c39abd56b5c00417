#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// Pops its object in each time it is shown: from nothing to a little larger than its size and back, in
// `seconds`, rising `rise` metres meanwhile. With reduced motion it appears at once at its size and place.
class PopIn : public engine::Component {
  public:
    float seconds = 0.35f;
    float rise = 0.25f;
    bool still = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    double shownAt_ = 0;
    float restY_ = 0;
};

}  // namespace sarvoli
