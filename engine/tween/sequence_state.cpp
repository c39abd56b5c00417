#include "engine/tween/sequence_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// Whether a passage plays the instant `at`. Forward passages cover (from, to], backward ones [to, from);
// a passage that has not yet played its starting point covers it too. The bounds are widened by the time
// tolerance so that summed frame times (fifteen frames of 1/30 s fall short of 0.5 s) still reach an
// instant on the frame they should.
bool Plays(const TweenPassage& passage, double at) {
    if (passage.forward) {
        const bool afterFrom =
            passage.includeFrom ? at >= passage.from - kTimeEpsilon : at > passage.from + kTimeEpsilon;
        return afterFrom && at <= passage.to + kTimeEpsilon;
    }
    const bool beforeFrom =
        passage.includeFrom ? at <= passage.from + kTimeEpsilon : at < passage.from - kTimeEpsilon;
    return beforeFrom && at >= passage.to - kTimeEpsilon;
}

// Whether a passage reaches into the slot [start, end] of a tween that is not already past it.
bool Reaches(const TweenPassage& passage, double start, double end) {
    if (passage.forward) {
        const bool notPast =
            passage.includeFrom ? passage.from - kTimeEpsilon <= end : passage.from + kTimeEpsilon < end;
        return notPast && passage.to + kTimeEpsilon >= start;
    }
    const bool notPast =
        passage.includeFrom ? passage.from + kTimeEpsilon >= start : passage.from - kTimeEpsilon > start;
    return notPast && passage.to - kTimeEpsilon <= end;
}

double NonNegative(double seconds, std::string_view what) {
    if (seconds >= 0) {
        return seconds;
    }
    log::Warning("sequence: {} of {} s is not a time; using 0", what, seconds);
    return 0;
}

}  // namespace

bool SequenceState::CanChange(std::string_view action) const {
    if (!IsActive()) {
        log::Warning("sequence: cannot {}: the sequence was killed", action);
        return false;
    }
    if (HasStarted()) {
        log::Warning("sequence: cannot {}: the sequence has started playing", action);
        return false;
    }
    return true;
}

bool SequenceState::Accepts(const std::shared_ptr<TweenState>& tween) const {
    if (!CanChange("add a tween")) {
        return false;
    }
    const char* problem = nullptr;
    if (!tween) {
        problem = "the tween handle is empty";
    } else if (!tween->IsActive()) {
        problem = "the tween was killed";
    } else if (tween->InSequence()) {
        problem = "the tween is already in a sequence";
    } else if (IsInside(*tween)) {
        problem = "the sequence would contain itself";
    } else if (tween->HasStarted()) {
        problem = "the tween has started playing on its own";
    }
    if (problem) {
        log::Warning("sequence: cannot add a tween: {}", problem);
        return false;
    }
    return true;
}

void SequenceState::Place(double at, const std::shared_ptr<TweenState>& tween) {
    if (tween->LoopsForever()) {
        log::Warning("sequence: a tween that loops forever would never let the sequence end; it plays once");
        tween->PlayOnce();
    }
    tween->AdoptInto(*this);
    const auto position = std::upper_bound(entries_.begin(), entries_.end(), at,
                                           [](double time, const Entry& entry) { return time < entry.at; });
    entries_.insert(position, Entry{at, tween, {}});
    lastPlaced_ = at;
    length_ = std::max(length_, at + tween->SlotLength());
}

void SequenceState::Append(const std::shared_ptr<TweenState>& tween) {
    if (Accepts(tween)) {
        Place(length_, tween);
    }
}

void SequenceState::Join(const std::shared_ptr<TweenState>& tween) {
    if (Accepts(tween)) {
        Place(lastPlaced_, tween);
    }
}

void SequenceState::Insert(double seconds, const std::shared_ptr<TweenState>& tween) {
    if (Accepts(tween)) {
        Place(NonNegative(seconds, "an insertion time"), tween);
    }
}

void SequenceState::AppendInterval(double seconds) {
    if (CanChange("append an interval")) {
        lastPlaced_ = length_;
        length_ += NonNegative(seconds, "an interval");
    }
}

void SequenceState::AppendCallback(std::function<void()> callback) {
    if (!CanChange("append a callback")) {
        return;
    }
    if (!callback) {
        log::Warning("sequence: cannot append an empty callback");
        return;
    }
    // After every entry that starts at the same time, like an appended tween.
    entries_.push_back(Entry{length_, nullptr, std::move(callback)});
    lastPlaced_ = length_;
}

// Forward passages visit the entries in timeline order and backward ones in reverse, so where tweens of
// the same property overlap, the one that began later wins going forward and the earlier one going back.
void SequenceState::Seek(const TweenPassage& passage) {
    if (passage.forward) {
        for (std::size_t i = 0; i < entries_.size() && !killed(); ++i) {
            Visit(entries_[i], passage);
        }
        return;
    }
    for (std::size_t i = entries_.size(); i-- > 0 && !killed();) {
        Visit(entries_[i], passage);
    }
}

void SequenceState::Visit(const Entry& entry, const TweenPassage& passage) const {
    if (entry.callback) {
        if (!passage.silent && Plays(passage, entry.at)) {
            Notify(entry.callback);
        }
        return;
    }
    if (Reaches(passage, entry.at, entry.at + entry.tween->SlotLength())) {
        entry.tween->FollowParent(passage.to - entry.at, passage.forward, passage.silent);
    }
}

void SequenceState::KillContents(bool quietly) {
    for (const Entry& entry : entries_) {
        if (!entry.tween) {
            continue;
        }
        if (quietly) {
            entry.tween->KillQuietly();
        } else {
            entry.tween->Kill(false);
        }
    }
}

bool SequenceState::TargetAlive() const {
    bool holdsTweens = false;
    for (const Entry& entry : entries_) {
        if (entry.tween) {
            if (entry.tween->TargetAlive()) {
                return true;
            }
            holdsTweens = true;
        }
    }
    return !holdsTweens;
}

int SequenceState::KillTweensOf(const Object* target, bool complete) {
    int killed = 0;
    for (const Entry& entry : entries_) {
        if (entry.tween) {
            killed += entry.tween->KillTweensOf(target, complete);
        }
    }
    return killed;
}

void SequenceState::Release() {
    TweenState::Release();
    for (const Entry& entry : entries_) {
        if (entry.tween) {
            entry.tween->KillQuietly();
            entry.tween->Release();
        }
    }
    entries_.clear();
}

}  // namespace engine
