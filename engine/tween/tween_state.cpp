#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// A frame long enough to cross more loops than this (a tiny loop duration with endless loops) skips the
// surplus whole loops instead of playing each one.
constexpr std::int64_t kMaxLoopsPerFrame = 64;

}  // namespace

TweenState::TweenState(WeakRef<Object> target) : target_(target), hasTarget_(target.Get() != nullptr) {}

void TweenState::SetDelay(double seconds) {
    if (!(seconds >= 0)) {
        log::Warning("tween: delay {} s is not a duration; using 0", seconds);
        seconds = 0;
    }
    delay_ = seconds;
    if (!started_) {
        delayLeft_ = delay_;
    }
}

void TweenState::SetLoops(int count, LoopType type) {
    if (count == 0) {
        log::Warning("tween: a loop count of 0 plays the tween once");
        count = 1;
    }
    loops_ = count < 0 ? -1 : count;
    loopType_ = type;
}

void TweenState::BeginFrom(bool relative) {
    from_ = true;
    relative_ = relative;
    if (prepared_ || !TargetAlive()) {
        return;
    }
    Prepare();
    Seek({0, 0, false, false, true, 0});
}

void TweenState::Prepare() {
    if (!prepared_) {
        prepared_ = true;
        Startup();
    }
}

// Restarting or completing a tween from a callback that runs in the middle of its own content (a tween
// of a sequence finishing) would pull the timeline from under the walk in progress.
bool TweenState::Busy(std::string_view action) const {
    if (traveling_) {
        log::Warning("tween: cannot {} a sequence from a callback inside its own timeline", action);
    }
    return traveling_;
}

void TweenState::Notify(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    // A callback may replace itself (OnComplete from inside OnComplete): run a copy.
    const std::function<void()> running = callback;
    running();
}

int TweenState::LoopCount() const {
    // Loops of no length cannot repeat: a zero-length tween plays once whatever its loop count.
    return LoopDuration() > 0 ? loops_ : 1;
}

bool TweenState::IsLastLoop() const {
    const int count = LoopCount();
    return count > 0 && loop_ + 1 >= count;
}

double TweenState::TotalDuration() const {
    const int count = LoopCount();
    return count < 0 ? std::numeric_limits<double>::infinity() : LoopDuration() * count;
}

double TweenState::Duration(bool includeLoops) const {
    return includeLoops ? TotalDuration() : LoopDuration();
}

double TweenState::ElapsedPercentage() const {
    const double loopLength = LoopDuration();
    if (loopLength <= 0) {
        return atEnd_ ? 1 : 0;
    }
    if (LoopCount() < 0) {
        return std::clamp((position_ - loop_ * loopLength) / loopLength, 0.0, 1.0);
    }
    return std::clamp(position_ / TotalDuration(), 0.0, 1.0);
}

// Summed frame times miss loop boundaries by rounding (thirty frames of 1/30 s fall short of 1 s), so a
// position within the time tolerance of a boundary is put on it; the result is clamped to the timeline.
double TweenState::Settle(double position) const {
    const double loopLength = LoopDuration();
    if (loopLength <= 0) {
        return 0;
    }
    const double boundary = std::round(position / loopLength) * loopLength;
    if (std::abs(position - boundary) <= kTimeEpsilon) {
        position = boundary;
    }
    return std::clamp(position, 0.0, TotalDuration());
}

bool TweenState::ReachedEnd(double position, bool forward) const {
    return forward ? position >= TotalDuration() : position <= 0;
}

double TweenState::ConsumeDelay(double seconds) {
    if (delayLeft_ <= 0) {
        return seconds;
    }
    delayLeft_ -= seconds;
    if (delayLeft_ > kTimeEpsilon) {
        return 0;
    }
    const double leftover = std::max(0.0, -delayLeft_);
    delayLeft_ = 0;
    return leftover;
}

void TweenState::Advance(double seconds) {
    if (killed_ || !playing_) {
        return;
    }
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    if (!(seconds > 0)) {
        seconds = 0;
    }
    if (forward_) {
        if (atEnd_) {
            playing_ = false;
            return;
        }
        seconds = ConsumeDelay(seconds);
        if (delayLeft_ > 0) {
            return;
        }
    } else if (AtStart()) {
        playing_ = false;
        return;
    }
    const double target = Settle(position_ + (forward_ ? seconds : -seconds));
    if (target == position_ && started_ && LoopDuration() > 0) {
        return;
    }
    Travel(target, forward_, false);
    if (!killed_ && ReachedEnd(target, forward_)) {
        Finish(forward_, false);
    }
}

void TweenState::FollowParent(double local, bool forward, bool silent) {
    if (killed_) {
        return;
    }
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    const double offset = local - delay_;
    // A tween that has not started has nothing to show before its start (or at it, coming backward).
    if (!started_ && (offset < 0 || (!forward && offset <= 0))) {
        return;
    }
    const double target = Settle(offset);
    if (started_ && target == position_ && (forward ? atEnd_ : AtStart())) {
        return;
    }
    Travel(target, forward, silent);
    if (!killed_ && ReachedEnd(target, forward)) {
        Finish(forward, silent);
    }
}

double TweenState::ContentAt(std::int64_t loop, double local) const {
    const bool mirrored = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    return mirrored ? LoopDuration() - local : local;
}

void TweenState::Travel(double target, bool forward, bool silent) {
    Prepare();
    if (!started_) {
        started_ = true;
        if (!silent) {
            Notify(onStart_);
        }
        if (killed_) {
            return;
        }
    }
    atEnd_ = false;
    traveling_ = true;
    if (LoopDuration() <= 0) {
        PlayInLoop(0, 0, forward, silent);
        position_ = 0;
    } else if (forward) {
        TravelForward(target, silent);
    } else {
        TravelBackward(target, silent);
    }
    traveling_ = false;
    if (!killed_ && !silent) {
        Notify(onUpdate_);
    }
}

void TweenState::TravelForward(double target, bool silent) {
    const double loopLength = LoopDuration();
    while (true) {
        const double loopStart = static_cast<double>(loop_) * loopLength;
        const double loopEnd = loopStart + loopLength;
        const double segmentEnd = std::min(target, loopEnd);
        PlayInLoop(position_ - loopStart, segmentEnd - loopStart, true, silent);
        position_ = segmentEnd;
        if (killed_ || target <= loopEnd || IsLastLoop()) {
            return;
        }
        EnterLoop(loop_ + 1, true);
        SkipWholeLoops(target);
    }
}

void TweenState::TravelBackward(double target, bool silent) {
    const double loopLength = LoopDuration();
    while (true) {
        const double loopStart = static_cast<double>(loop_) * loopLength;
        const double segmentEnd = std::max(target, loopStart);
        PlayInLoop(position_ - loopStart, segmentEnd - loopStart, false, silent);
        position_ = segmentEnd;
        if (killed_ || target >= loopStart || loop_ == 0) {
            return;
        }
        EnterLoop(loop_ - 1, false);
        SkipWholeLoops(target);
    }
}

// Jumps an even number of loops at a time, so the content at the new position (and the yoyo direction)
// is the same as at the old one.
void TweenState::SkipWholeLoops(double target) {
    const double loopLength = LoopDuration();
    const auto targetLoop = static_cast<std::int64_t>(std::floor(target / loopLength));
    const std::int64_t distance = targetLoop - loop_;
    if (std::abs(distance) <= kMaxLoopsPerFrame) {
        return;
    }
    const std::int64_t skip =
        (distance > 0 ? distance - kMaxLoopsPerFrame : distance + kMaxLoopsPerFrame) / 2 * 2;
    loop_ += skip;
    position_ += static_cast<double>(skip) * loopLength;
}

void TweenState::PlayInLoop(double fromLocal, double toLocal, bool forward, bool silent) {
    const bool mirrored = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
    Seek({ContentAt(loop_, fromLocal), ContentAt(loop_, toLocal), !settled_, forward != mirrored, silent,
          loop_});
    settled_ = !silent;
}

// Crossing into the next (or previous) loop: when the new loop's content does not begin where the old
// one's ended (restart and incremental loops), the content jumps there first without callbacks.
void TweenState::EnterLoop(std::int64_t next, bool forward) {
    const double loopLength = LoopDuration();
    const double leaving = ContentAt(loop_, forward ? loopLength : 0);
    loop_ = next;
    const double entering = ContentAt(loop_, forward ? 0 : loopLength);
    if (leaving != entering) {
        Seek({leaving, entering, false, entering > leaving, true, loop_});
        settled_ = false;
    }
}

void TweenState::Finish(bool forward, bool silent) {
    playing_ = false;
    atEnd_ = forward;
    if (!silent) {
        Notify(onComplete_);
    }
    // Unless the completion callback set it going again (a replay by Restart).
    if (autoKill_ && !InSequence() && !killed_ && !WillMove()) {
        Kill(false);
    }
}

void TweenState::PlayForward() {
    forward_ = true;
    playing_ = true;
}

void TweenState::PlayBackward() {
    forward_ = false;
    playing_ = true;
}

void TweenState::JumpToStart() {
    if (prepared_ && TargetAlive()) {
        const double current = ContentAt(loop_, position_ - static_cast<double>(loop_) * LoopDuration());
        Seek({current, 0, false, false, true, 0});
    }
    loop_ = 0;
    position_ = 0;
    atEnd_ = false;
    settled_ = false;
    delayLeft_ = delay_;
}

void TweenState::Restart() {
    if (killed_ || Busy("restart")) {
        return;
    }
    JumpToStart();
    PlayForward();
}

void TweenState::Rewind() {
    if (killed_ || Busy("rewind")) {
        return;
    }
    JumpToStart();
    playing_ = false;
}

void TweenState::Complete() {
    if (killed_ || atEnd_ || Busy("complete")) {
        return;
    }
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    delayLeft_ = 0;
    const double loopLength = LoopDuration();
    const double end = LoopCount() < 0 ? static_cast<double>(loop_ + 1) * loopLength : TotalDuration();
    Travel(end, true, false);
    if (!killed_) {
        Finish(true, false);
    }
}

void TweenState::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (complete) {
        Complete();
        if (killed_) {
            return;
        }
    }
    killed_ = true;
    playing_ = false;
    KillContents(false);
    Notify(onKill_);
}

void TweenState::KillQuietly() {
    if (killed_) {
        return;
    }
    killed_ = true;
    playing_ = false;
    KillContents(true);
}

int TweenState::KillTweensOf(const Object* target, bool complete) {
    if (killed_ || !Targets(target)) {
        return 0;
    }
    Kill(complete);
    return 1;
}

void TweenState::Release() {
    onStart_ = {};
    onUpdate_ = {};
    onComplete_ = {};
    onKill_ = {};
}

void TweenState::AdoptInto(const TweenState& parent) {
    parent_ = &parent;
}

bool TweenState::IsInside(const TweenState& ancestor) const {
    for (const TweenState* node = this; node; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
