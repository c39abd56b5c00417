/*
 * Builds tweens, advances them once per frame and drops the ones that are done. The transform
 * helpers go through TransformTween or AxisTween into Make, which checks the arguments, and
 * Register then stores the new state and wraps it in a handle. Update runs as a world hook: it
 * advances each tween that no sequence drives, then Sweep merges in the tweens made meanwhile and
 * removes the dead and the adopted. Killing only marks a state, so the list keeps its shape until
 * Sweep.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/sequence_state.h"

namespace engine {

namespace {

// The requested angle moved by whole turns to lie within half a turn of the current one.
float NearestEquivalentAngle(float current, float requested) {
    // std::remainder gives the signed distance to the nearest whole turn. From 370 to 0 the
    // difference is -370, the remainder -10 and the result 360, which is the same angle as 0.
    return current + std::remainder(requested - current, 360.0f);
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {
    // The hook captures `this`, so it must be removed before the manager goes away; the destructor
    // does that first.
    hook_ = world_.AddHook(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    world_.RemoveHook(hook_);
    // Handles kept elsewhere must not run callbacks into a world that is going away.
    for (const auto& tween : Snapshot()) {
        // Outside handles may keep the state alive, so it is marked dead without callbacks, and
        // Release then frees whatever the callbacks captured.
        tween->KillQuietly();
        tween->Release();
    }
}

template <class T>
Tween TweenManager::Make(WeakRef<Object> target, std::function<T()> getter, std::function<void(T)> setter,
                         T end, float duration, std::function<T(T, T)> resolver) {
    if (!target) {
        log::Warning("tween: the target object is missing or destroyed; nothing is animated");
        return {};
    }
    if (!getter || !setter) {
        log::Warning("tween: a getter and a setter are both needed; nothing is animated");
        return {};
    }
    // Written as a negated comparison so that NaN is caught along with negative durations.
    if (!(duration >= 0)) {
        log::Warning("tween: duration {} s is not a duration; using 0", duration);
        duration = 0;
    }
    return Register(std::make_shared<PropertyTween<T>>(target, std::move(getter), std::move(setter), end,
                                                       duration, std::move(resolver)));
}

// The list and the returned handle share ownership, so the tween plays on even if the caller drops
// the handle. The pointer is copied into the list before it is moved into the handle.
Tween TweenManager::Register(std::shared_ptr<TweenState> tween) {
    (updating_ ? created_ : tweens_).push_back(tween);
    return Tween(std::move(tween));
}

Tween TweenManager::To(WeakRef<Object> target, std::function<float()> getter,
                       std::function<void(float)> setter, float end, float duration) {
    return Make<float>(target, std::move(getter), std::move(setter), end, duration);
}

Tween TweenManager::To(WeakRef<Object> target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                       Vec2 end, float duration) {
    return Make<Vec2>(target, std::move(getter), std::move(setter), end, duration);
}

Tween TweenManager::To(WeakRef<Object> target, std::function<Color()> getter,
                       std::function<void(Color)> setter, Color end, float duration) {
    return Make<Color>(target, std::move(getter), std::move(setter), end, duration);
}

template <class T>
Tween TweenManager::TransformTween(Transform& transform, T (Transform::*get)() const,
                                   void (Transform::*set)(T), T end, float duration,
                                   std::function<T(T, T)> resolver) {
    // The lambdas outlive this call, so they capture a pointer by value. The game object passed as
    // the target is what the tween's liveness check watches.
    Transform* t = &transform;
    return Make<T>(
        &t->gameObject(), [t, get] { return (t->*get)(); }, [t, set](T value) { (t->*set)(value); }, end,
        duration, std::move(resolver));
}

// One coordinate of a vector property; the other keeps whatever value it has when each frame is written.
Tween TweenManager::AxisTween(Transform& transform, Vec2 (Transform::*get)() const,
                              void (Transform::*set)(Vec2), float Vec2::*axis, float end, float duration) {
    Transform* t = &transform;
    return Make<float>(
        &t->gameObject(), [t, get, axis] { return (t->*get)().*axis; },
        [t, get, set, axis](float value) {
            // Reading the vector afresh lets MoveX and MoveY run on one transform together: if the
            // other tween has just put y at 5, writing x = 3 stores (3, 5).
            Vec2 vector = (t->*get)();
            vector.*axis = value;
            (t->*set)(vector);
        },
        end, duration);
}

Tween TweenManager::Move(Transform& transform, Vec2 end, float duration) {
    return TransformTween(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween TweenManager::MoveX(Transform& transform, float endX, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vec2::x, endX, duration);
}

Tween TweenManager::MoveY(Transform& transform, float endY, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vec2::y, endY, duration);
}

Tween TweenManager::LocalMove(Transform& transform, Vec2 end, float duration) {
    return TransformTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween TweenManager::LocalMoveX(Transform& transform, float endX, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec2::x, endX,
                     duration);
}

Tween TweenManager::LocalMoveY(Transform& transform, float endY, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec2::y, endY,
                     duration);
}

Tween TweenManager::RotateZ(Transform& transform, float endDegrees, float duration) {
    // The type is spelled out because it cannot be deduced from a plain function passed where a
    // std::function is expected.
    return TransformTween<float>(transform, &Transform::Rotation, &Transform::SetRotation, endDegrees,
                                 duration, NearestEquivalentAngle);
}

Tween TweenManager::LocalRotateZ(Transform& transform, float endDegrees, float duration) {
    return TransformTween<float>(transform, &Transform::LocalRotation, &Transform::SetLocalRotation,
                                 endDegrees, duration, NearestEquivalentAngle);
}

Tween TweenManager::Scale(Transform& transform, float endScale, float duration) {
    return Scale(transform, Vec2{endScale, endScale}, duration);
}

Tween TweenManager::Scale(Transform& transform, Vec2 endScale, float duration) {
    return TransformTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, endScale, duration);
}

Tween TweenManager::ScaleX(Transform& transform, float endX, float duration) {
    return AxisTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vec2::x, endX, duration);
}

Tween TweenManager::ScaleY(Transform& transform, float endY, float duration) {
    return AxisTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vec2::y, endY, duration);
}

// The sequence is registered while still empty and is due to play from the next tween pass, so it
// should be filled before then. The handle that Register returns is not needed and is dropped.
Sequence TweenManager::CreateSequence() {
    auto sequence = std::make_shared<SequenceState>();
    Register(sequence);
    return Sequence(std::move(sequence));
}

// The copied pointers keep every state alive while callbacks run, and including `created_` lets a
// kill made during a pass reach tweens born in that same pass.
std::vector<std::shared_ptr<TweenState>> TweenManager::Snapshot() const {
    std::vector<std::shared_ptr<TweenState>> all = tweens_;
    all.insert(all.end(), created_.begin(), created_.end());
    return all;
}

// Over a snapshot: completion callbacks may create tweens while this runs.
int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) {
        return 0;
    }
    int killed = 0;
    for (const auto& tween : Snapshot()) {
        // A tween added to a sequence can stay in the list until the next Sweep. It is left to its
        // sequence, whose own KillTweensOf covers the contents.
        if (!tween->InSequence()) {
            killed += tween->KillTweensOf(target, complete);
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (const auto& tween : Snapshot()) {
        // Tested at each step because a callback from an earlier kill may have killed this one
        // already, and it must not be counted again. A sequence counts as one. Tweens that
        // callbacks create during the loop are not in the snapshot and survive.
        if (tween->IsActive() && !tween->InSequence()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    // Tweens that are adopted or whose target has died may still be listed until Sweep runs, so
    // they are filtered out here.
    const auto counts = [](const std::shared_ptr<TweenState>& tween) {
        return tween->IsActive() && !tween->InSequence() && tween->TargetAlive();
    };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), counts) +
                                    std::count_if(created_.begin(), created_.end(), counts));
}

void TweenManager::Update() {
    const Time& time = world_.time();
    // From here until the flag is cleared, Register puts new tweens in `created_`.
    updating_ = true;
    // Only `created_` grows during the pass, so indexing `tweens_` stays valid.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& tween = *tweens_[i];
        // Checked at the tween's turn, so one that a callback put into a sequence earlier in this
        // pass is not advanced twice.
        if (!tween.InSequence()) {
            tween.Advance(tween.Unscaled() ? time.unscaledDeltaTime : time.deltaTime);
        }
    }
    updating_ = false;
    Sweep();
}

// Drops dead tweens (their targets destroyed, or killed) and the tweens that sequences took over, then
// lets in the tweens made during the pass.
void TweenManager::Sweep() {
    // Merging comes before the filter, so a tween that was made and then killed or adopted within
    // one pass is dropped right away.
    tweens_.insert(tweens_.end(), created_.begin(), created_.end());
    created_.clear();
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& tween) {
        // Killing it here makes the next test treat a lost target like any other dead tween.
        if (!tween->TargetAlive()) {
            tween->KillQuietly();
        }
        if (!tween->IsActive()) {
            // A callback may hold a handle to its own tween; clearing the callbacks breaks that
            // cycle, which would otherwise keep the state alive forever.
            tween->Release();
            return true;
        }
        // An adopted tween leaves the list without Release, because its sequence still plays it
        // and needs its callbacks.
        return tween->InSequence();
    });
}

}  // namespace engine
