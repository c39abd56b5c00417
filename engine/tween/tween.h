#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class TweenState;

// A handle to a tween made by the TweenManager. Copies share the same tween. A default-constructed
// handle, or one whose tween was killed, is inert: every call on it does nothing and queries return
// false or 0.
//
// The setters return the handle for chaining: tweens.Move(t, {3, 0}, 0.5f).SetEase(Ease::OutBack);
// Change settings before the tween starts playing (it starts on the next tween pass) and before it is
// added to a sequence. Control calls on a tween inside a sequence are ignored: the sequence drives it
// (killing it still works; the sequence then skips it).
class Tween {
  public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Seconds to wait before the first play forward (and again after Restart).
    Tween& SetDelay(float seconds);
    // `count` loops in all (1 plays once); -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // On (the default), the tween is killed when a play ends; off keeps it for replays.
    Tween& SetAutoKill(bool autoKill);
    // The end value is taken as a change from the start value (for from-tweens, pass it to From).
    Tween& SetRelative(bool relative = true);
    // Plays from the given value (a change from the current value when `relative`) to the current value.
    // The property jumps to the given value at once, so a delayed from-tween does not show its end value
    // while it waits. Call it last among the settings of a property tween.
    Tween& From(bool relative = false);
    // On unscaled time: keeps running while the time scale is 0 (pause menus).
    Tween& SetUpdate(bool unscaled);
    // Once, when the tween first starts playing (after its delay).
    Tween& OnStart(std::function<void()> callback);
    // After every change of value.
    Tween& OnUpdate(std::function<void()> callback);
    // When a play ends: forward at the end value, or backward at the start value.
    Tween& OnComplete(std::function<void()> callback);
    // When the tween is killed (not when it dies quietly with its target).
    Tween& OnKill(std::function<void()> callback);

    void Play();
    void PlayForward();
    void PlayBackward();
    void Pause();
    // From the start value recorded when it first started (nothing is read again), delay included.
    void Restart();
    // To the start value, paused.
    void Rewind();
    // To the end value, running the completion callback (and the auto-kill).
    void Complete();
    void GoToEnd() { Complete(); }
    void Kill(bool complete = false);

    bool IsPlaying() const;
    // Not killed (and its target alive).
    bool IsActive() const;
    // At its end value after playing forward (or after Complete).
    bool IsComplete() const;
    // Share of the whole play done, in [0, 1] (of the current loop when looping forever).
    float ElapsedPercentage() const;
    // Seconds of one loop; with `includeLoops`, of all loops (infinity when looping forever).
    float Duration(bool includeLoops = false) const;

  private:
    friend class TweenManager;
    friend class Sequence;

    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
    // Runs `action` on the tween unless it is dead or inside a sequence.
    void Control(void (TweenState::*action)());
    Tween& Configure(const std::function<void(TweenState&)>& change);

    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
