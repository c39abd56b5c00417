#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;
class TweenState;
class World;

// The world's tweens: `TweenManager& tweens = world.Module<TweenManager>();`
//
// Every tween belongs to a target object held by a weak reference: when the target is destroyed its
// tweens die quietly (no setter, no callback). Tweens play at once, on scaled time unless SetUpdate(true),
// and advance in the frame's tween phase (after Update and routines, before LateUpdate). A tween made
// during the tween phase (from a callback) first moves in the next frame; killed tweens are removed
// after the pass. Durations and delays are in seconds; a zero duration jumps to the end value on the
// first update.
class TweenManager {
  public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A property of `target` from its value when the tween starts (read with `getter`) to `end`, written
    // with `setter`. Null targets or callbacks give an empty handle and a warning.
    Tween To(WeakRef<Object> target, std::function<float()> getter, std::function<void(float)> setter,
             float end, float duration);
    Tween To(WeakRef<Object> target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
             float duration);
    Tween To(WeakRef<Object> target, std::function<Color()> getter, std::function<void(Color)> setter,
             Color end, float duration);

    // A property given by its getter and setter members:
    //   tweens.To(image, &Image::GetColor, &Image::SetColor, Color::Clear, 0.25f);
    template <class Owner, class Got, class Set>
    requires std::derived_from<Owner, Object> Tween To(std::type_identity_t<Owner>& target,
                                                       Got (Owner::*getter)() const,
                                                       void (Owner::*setter)(Set),
                                                       std::remove_cvref_t<Set> end, float duration) {
        using Value = std::remove_cvref_t<Set>;
        Owner* owner = &target;
        // The tween checks that the target is alive before every read and write, so the raw pointer
        // is never used after the object dies.
        return To(WeakRef<Object>(owner),
                  std::function<Value()>([owner, getter] { return Value((owner->*getter)()); }),
                  std::function<void(Value)>([owner, setter](Value value) { (owner->*setter)(value); }), end,
                  duration);
    }

    // Transform helpers; the target is the transform's game object. Positions in world units (the
    // Local* ones relative to the parent), angles in degrees, scales are the local scale.
    Tween Move(Transform& transform, Vec2 end, float duration);
    Tween MoveX(Transform& transform, float endX, float duration);
    Tween MoveY(Transform& transform, float endY, float duration);
    Tween LocalMove(Transform& transform, Vec2 end, float duration);
    Tween LocalMoveX(Transform& transform, float endX, float duration);
    Tween LocalMoveY(Transform& transform, float endY, float duration);
    // Turns the short way round: from 10° to 350° is a turn of -20°, ending at -10° (the same angle).
    // Relative rotations turn by exactly the amount given (360 is a full turn).
    Tween RotateZ(Transform& transform, float endDegrees, float duration);
    Tween LocalRotateZ(Transform& transform, float endDegrees, float duration);
    Tween Scale(Transform& transform, float endScale, float duration);
    Tween Scale(Transform& transform, Vec2 endScale, float duration);
    Tween ScaleX(Transform& transform, float endX, float duration);
    Tween ScaleY(Transform& transform, float endY, float duration);

    // A sequence dies, like a tween, when the objects its tweens animate are destroyed.
    Sequence CreateSequence();

    // Kills every tween of `target`, those inside sequences included; with `complete` they jump to their
    // end values first (completion callbacks run). Returns how many were killed.
    int KillTarget(const Object* target, bool complete = false);
    // Kills every tween and sequence; returns how many.
    int KillAll(bool complete = false);
    // Tweens and sequences alive, not counting the tweens inside sequences.
    std::size_t ActiveCount() const;

  private:
    template <class T>
    Tween Make(WeakRef<Object> target, std::function<T()> getter, std::function<void(T)> setter, T end,
               float duration, std::function<T(T, T)> resolver = {});
    template <class T>
    Tween TransformTween(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), T end,
                         float duration, std::function<T(T, T)> resolver = {});
    Tween AxisTween(Transform& transform, Vec2 (Transform::*get)() const, void (Transform::*set)(Vec2),
                    float Vec2::*axis, float end, float duration);
    Tween Register(std::shared_ptr<TweenState> tween);
    void Update();
    void Sweep();
    std::vector<std::shared_ptr<TweenState>> Snapshot() const;

    World& world_;
    SubscriptionId hook_ = 0;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    // Made during a pass; they join `tweens_` after it, so the pass never changes the list it walks.
    std::vector<std::shared_ptr<TweenState>> created_;
    bool updating_ = false;
};

}  // namespace engine
