#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/life_token.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

// A stretch of a tween's content played in one go. Content time runs from 0 (the start value) to the loop
// duration (the end value); a yoyo loop plays its content backward.
struct TweenPassage {
    double from = 0;
    double to = 0;
    bool includeFrom = false;  // `from` itself has not been played yet: what sits there still runs
    bool forward = true;       // towards the end value
    bool silent = false;       // a jump: values are applied, callbacks do not run
    std::int64_t loop = 0;
};

// The shared state behind Tween handles: timing (delay, loops, direction, position), the callbacks and the
// playback rules. Subclasses say what the content is: one animated property, or a sequence of tweens.
//
// The timeline position is in seconds after the delay, from 0 to loop duration × loops (unbounded for
// endless loops). Callbacks run on the engine's single thread, in the middle of a tween pass: they may
// create and kill tweens, which the manager folds in after the pass.
class TweenState {
  public:
    // `target` empty: the tween animates nothing that can die (sequences).
    explicit TweenState(WeakRef<Object> target = {});
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // Settings. Change them before the tween starts playing (and before it joins a sequence).
    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(double seconds);
    // `count` loops in all; any negative count loops forever.
    void SetLoops(int count, LoopType type);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetRelative(bool relative) { relative_ = relative; }
    // Turns the tween round: it plays from its given value to the current one, and the property jumps to
    // the given value at once (so nothing shows the end value during a delay).
    void BeginFrom(bool relative);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    bool Unscaled() const { return unscaled_; }
    void SetOnStart(std::function<void()> callback) { onStart_ = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void SetOnKill(std::function<void()> callback) { onKill_ = std::move(callback); }

    // One frame of the tween manager: `seconds` of the tween's time (scaled or unscaled).
    void Advance(double seconds);
    // Moves the tween to `local` seconds of its slot in the parent sequence (its delay included).
    void FollowParent(double local, bool forward, bool silent);

    void Play() { playing_ = true; }
    void PlayForward();
    void PlayBackward();
    void Pause() { playing_ = false; }
    // Back to the start value recorded when the tween first started, delay armed again, playing forward.
    void Restart();
    // Back to the start value, paused.
    void Rewind();
    // To the end value (of the current loop when looping forever), running the completion callback.
    void Complete();
    void Kill(bool complete);
    // Killed without callbacks: the target is gone or the manager shuts down.
    void KillQuietly();
    // Kills this tween if it animates `target`, or the tweens inside it that do; returns how many.
    virtual int KillTweensOf(const Object* target, bool complete);
    // Drops the callbacks and everything they captured, once the tween is dead.
    virtual void Release();

    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return atEnd_; }
    bool HasStarted() const { return started_; }
    // False once the object the tween animates is destroyed: the tween then dies quietly.
    virtual bool TargetAlive() const { return !hasTarget_ || target_.Get() != nullptr; }
    bool Targets(const Object* target) const { return hasTarget_ && target && target_.Get() == target; }
    // Share of the whole timeline played, in [0, 1] (of the current loop when looping forever).
    double ElapsedPercentage() const;
    // Seconds of one loop, or of all loops (infinity when looping forever).
    double Duration(bool includeLoops) const;
    bool LoopsForever() const { return loops_ < 0; }

    // Sequence membership: a tween inside a sequence is driven only by it.
    bool InSequence() const { return parent_ != nullptr; }
    void AdoptInto(const TweenState& parent);
    bool IsInside(const TweenState& ancestor) const;
    // Seconds the tween takes in a sequence: its delay and all its loops.
    double SlotLength() const { return delay_ + Duration(true); }
    void PlayOnce() { loops_ = 1; }

  protected:
    virtual double LoopDuration() const = 0;
    // Runs once, when the tween first starts playing (or is turned into a from-tween): property tweens read
    // their start value here.
    virtual void Startup() = 0;
    virtual void Seek(const TweenPassage& passage) = 0;
    virtual void KillContents(bool /*quietly*/) {}

    Ease ease() const { return ease_; }
    LoopType loopType() const { return loopType_; }
    bool relative() const { return relative_; }
    bool from() const { return from_; }
    bool killed() const { return killed_; }
    static void Notify(const std::function<void()>& callback);

  private:
    int LoopCount() const;
    bool IsLastLoop() const;
    double TotalDuration() const;
    double Settle(double position) const;
    bool AtStart() const { return !atEnd_ && position_ <= 0; }
    bool ReachedEnd(double position, bool forward) const;
    double ConsumeDelay(double seconds);
    double ContentAt(std::int64_t loop, double local) const;
    void SkipWholeLoops(double target);
    void Prepare();
    bool Busy(std::string_view action) const;
    bool WillMove() const { return playing_ && (forward_ ? !atEnd_ : !AtStart()); }
    void Travel(double target, bool forward, bool silent);
    void TravelForward(double target, bool silent);
    void TravelBackward(double target, bool silent);
    void PlayInLoop(double fromLocal, double toLocal, bool forward, bool silent);
    void EnterLoop(std::int64_t next, bool forward);
    void Finish(bool forward, bool silent);
    void JumpToStart();

    WeakRef<Object> target_;
    bool hasTarget_ = false;
    const TweenState* parent_ = nullptr;

    Ease ease_ = Ease::Linear;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool autoKill_ = true;
    bool relative_ = false;
    bool from_ = false;
    bool unscaled_ = false;

    double position_ = 0;
    std::int64_t loop_ = 0;
    double delayLeft_ = 0;
    bool playing_ = true;
    bool forward_ = true;
    bool prepared_ = false;  // the start and end values are known
    bool started_ = false;   // it has started playing
    // Walking its content: callbacks run from inside the walk must not move the tween again.
    bool traveling_ = false;
    bool atEnd_ = false;
    // Whether the content point at the current position has been played (its callbacks have run).
    bool settled_ = false;
    bool killed_ = false;

    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
};

}  // namespace engine
