#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

namespace sarvoli {

// A burst around its object each time it is shown: its pieces (child pictures) fly out evenly around it
// to `radius` metres and fade over `seconds`, with nothing random in it, so it changes nothing a seeded run
// draws from its random generator. With reduced motion the pieces do not move and only fade.
class Burst : public engine::Component {
  public:
    float seconds = 0.35f;
    float radius = 0.55f;
    bool still = false;
    std::vector<engine::SpriteRenderer*> pieces;  // children of this object

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    double shownAt_ = 0;
};

}  // namespace sarvoli
