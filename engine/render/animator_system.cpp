#include "engine/render/animator_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world)
    : world_(world), hook_(world.AddHook(FramePhase::Animation, [this] { AdvanceAll(); })) {}

AnimatorSystem::~AnimatorSystem() {
    world_.RemoveHook(hook_);
}

void AnimatorSystem::Register(Animator& animator) {
    animators_.push_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    std::erase(animators_, &animator);
}

void AnimatorSystem::AdvanceAll() {
    const double deltaTime = world_.time().deltaTime;
    if (deltaTime <= 0 || animators_.empty()) {
        return;
    }
    // A pose callback may enable or disable animators: walk a snapshot and skip those switched off.
    // Destruction waits for the end of the frame, so every pointer in the snapshot stays valid.
    const std::vector<Animator*> snapshot = animators_;
    for (Animator* animator : snapshot) {
        if (animator->IsActiveAndEnabled()) {
            animator->Advance(deltaTime);
        }
    }
}

}  // namespace engine
