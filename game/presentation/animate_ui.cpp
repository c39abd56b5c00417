#include "game/presentation/animate_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/accessibility.h"

namespace sarvoli {

void AnimateUI::Awake() {
    myRT = gameObject().GetComponent<engine::RectTransform>();
}

void AnimateUI::Start() {
    if (onStart) {
        StartTween();
    }
}

void AnimateUI::OnEnable() {
    if (!onEnable) {
        return;
    }
    if (replay) {
        Replay();
    } else {
        StartTween();
    }
}

void AnimateUI::OnDisable() {
    // The element was hidden (by its disappearance or otherwise): a later replay must not hide it again.
    myTween.OnComplete({});
}

void AnimateUI::StartTween() {
    replay = true;
    onStartTween.Invoke();
    if (myTween.IsActive() && myTween.IsPlaying()) {
        return;
    }
    // A finished motion is built again from where the element now stands; the old one is let go.
    myTween.Kill();
    myTween = Build();
    myTween.SetAutoKill(false).SetEase(easeType);
    myTween.Pause();
    PlayTowardsShown();
}

void AnimateUI::Replay() {
    myTween.Restart();
    onStartTween.Invoke();
    PlayTowardsShown();
}

void AnimateUI::PlayTowardsShown() {
    if (reverse) {
        myTween.Complete();
        myTween.PlayBackward();
    } else {
        myTween.PlayForward();
    }
}

void AnimateUI::Disappear() {
    if (!myTween.IsActive()) {
        return;
    }
    if (reverse) {
        myTween.PlayForward();
    } else {
        myTween.Complete();
        myTween.PlayBackward();
    }
    myTween.OnComplete([self = engine::WeakRef<AnimateUI>(this)] {
        if (self) {
            self->gameObject().SetActive(false);
        }
    });
}

// With reduced motion the tween takes no time: the element is at once where the motion would end.
engine::Tween AnimateUI::Build() {
    auto& tweens = world().Module<engine::TweenManager>();
    const float seconds = Accessibility::Read(world().application().Settings()).MotionSeconds(duration);
    switch (animType) {
        case AnimType::Move:
            if (myRT) {
                return engine::UiTweens::AnchorPosTo(tweens, *myRT, targetPos, seconds);
            }
            return {};
        case AnimType::Rotate:
            return tweens.LocalRotateZ(transform(), targetRot, seconds);
        case AnimType::Scale:
            return tweens.Scale(transform(), targetScale, seconds);
    }
    return {};
}

}  // namespace sarvoli
