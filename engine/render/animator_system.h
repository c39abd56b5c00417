#pragma once

#include <vector>

#include "engine/core/event.h"

namespace engine {

class Animator;
class World;

// Advances every enabled Animator once per frame in the Animation phase (after Update and routines, before
// the tweens and LateUpdate). A world module: made on first use by an Animator.
class AnimatorSystem {
  public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  private:
    friend class Animator;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void AdvanceAll();

    World& world_;
    SubscriptionId hook_;
    std::vector<Animator*> animators_;  // in the order they were enabled
};

}  // namespace engine
