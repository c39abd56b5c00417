#include "game/presentation/ui_loop_animation.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/accessibility.h"

namespace sarvoli {

namespace {

std::optional<engine::Vec2> Direction(AnimDir dir) {
    switch (dir) {
        case AnimDir::X:
            return engine::Vec2{1, 0};
        case AnimDir::Y:
            return engine::Vec2{0, 1};
    }
    return std::nullopt;
}

}  // namespace

// With reduced motion the element stays where it was built.
void UiLoopAnimation::Start() {
    myRT = gameObject().GetComponent<engine::RectTransform>();
    const std::optional<engine::Vec2> direction = Direction(animDir);
    if (!myRT || !direction || Accessibility::Read(world().application().Settings()).reducedMotion) {
        return;
    }
    auto& tweens = world().Module<engine::TweenManager>();
    const engine::Vec2 home = myRT->AnchoredPosition();
    // Sequences take no curve of their own, so each half of the cycle carries it.
    loop_ = tweens.CreateSequence();
    loop_.Append(engine::UiTweens::AnchorPosTo(tweens, *myRT, home + *direction * offset, stepDuration)
                     .SetEase(easeType));
    loop_.Append(engine::UiTweens::AnchorPosTo(tweens, *myRT, home, stepDuration).SetEase(easeType));
    loop_.SetLoops(-1);
}

}  // namespace sarvoli
