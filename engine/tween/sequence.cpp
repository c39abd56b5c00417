/*
 * Each builder call forwards to the shared SequenceState, which checks the request and edits the
 * timeline. On an empty handle the call does nothing. Every call returns the same handle, so a
 * chain carries on even after a refused addition.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/sequence_state.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceState> state) : Tween(std::move(state)) {}

// Only the manager makes sequences, always around a SequenceState; an empty handle gives null.
SequenceState* Sequence::Timeline() const {
    return static_cast<SequenceState*>(state_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceState* timeline = Timeline()) {
        timeline->Append(tween.state_);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceState* timeline = Timeline()) {
        timeline->Join(tween.state_);
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (SequenceState* timeline = Timeline()) {
        timeline->Insert(seconds, tween.state_);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceState* timeline = Timeline()) {
        // The interval's start becomes the point Join uses: after a 1 s pause on a 2 s timeline,
        // Join places at 2 s and Append at 3 s.
        timeline->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceState* timeline = Timeline()) {
        timeline->AppendCallback(std::move(callback));
    }
    return *this;
}

}  // namespace engine
