#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// The first step of start-up, in the start scene: shows the intro scene for a while, then brings up the
// persistent scene that holds the long-lived services.
class LoadAdditiveScene : public engine::Component {
  public:
    static constexpr int kPersistentSceneIndex = 1;
    static constexpr int kIntroSceneIndex = 3;
    static constexpr double kIntroSeconds = 5;

    // `introSeconds` may be shortened for scripted runs.
    explicit LoadAdditiveScene(double introSeconds = kIntroSeconds) : introSeconds_(introSeconds) {}

  protected:
    void Start() override;

  private:
    engine::Routine ShowIntroThenLoad();

    double introSeconds_;
};

}  // namespace sarvoli
