/*
 * Passes calls on a tween handle to the TweenState it shares with its copies, which does the
 * actual work. Settings go through Configure, which needs only a state that is still active; play
 * control goes through Control, which also leaves alone a tween that sits in a sequence. Killing
 * and queries test the state directly, so an empty handle does nothing or answers false or 0.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {

// Runs the change before returning and does not store it, so setters can capture their own
// parameters by reference and move out of them.
Tween& Tween::Configure(const std::function<void(TweenState&)>& change) {
    if (state_ && state_->IsActive()) {
        change(*state_);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Configure([ease](TweenState& state) { state.SetEase(ease); });
}

Tween& Tween::SetDelay(float seconds) {
    return Configure([seconds](TweenState& state) { state.SetDelay(seconds); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return Configure([count, type](TweenState& state) { state.SetLoops(count, type); });
}

Tween& Tween::SetAutoKill(bool autoKill) {
    return Configure([autoKill](TweenState& state) { state.SetAutoKill(autoKill); });
}

Tween& Tween::SetRelative(bool relative) {
    return Configure([relative](TweenState& state) { state.SetRelative(relative); });
}

Tween& Tween::From(bool relative) {
    return Configure([relative](TweenState& state) { state.BeginFrom(relative); });
}

Tween& Tween::SetUpdate(bool unscaled) {
    return Configure([unscaled](TweenState& state) { state.SetUnscaled(unscaled); });
}

Tween& Tween::OnStart(std::function<void()> callback) {
    return Configure([&callback](TweenState& state) { state.SetOnStart(std::move(callback)); });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Configure([&callback](TweenState& state) { state.SetOnUpdate(std::move(callback)); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Configure([&callback](TweenState& state) { state.SetOnComplete(std::move(callback)); });
}

Tween& Tween::OnKill(std::function<void()> callback) {
    return Configure([&callback](TweenState& state) { state.SetOnKill(std::move(callback)); });
}

void Tween::Control(void (TweenState::*action)()) {
    // The copy keeps the tween alive through callbacks that drop the last other handle.
    if (const std::shared_ptr<TweenState> state = state_;
        state && state->IsActive() && !state->InSequence()) {
        (*state.*action)();
    }
}

void Tween::Play() {
    Control(&TweenState::Play);
}

void Tween::PlayForward() {
    Control(&TweenState::PlayForward);
}

void Tween::PlayBackward() {
    Control(&TweenState::PlayBackward);
}

void Tween::Pause() {
    Control(&TweenState::Pause);
}

void Tween::Restart() {
    Control(&TweenState::Restart);
}

void Tween::Rewind() {
    Control(&TweenState::Rewind);
}

// An endless tween goes to the end of its current loop: in the second loop (index 1) of 2 s each,
// that is (1 + 1) * 2 = 4 s.
void Tween::Complete() {
    Control(&TweenState::Complete);
}

void Tween::Kill(bool complete) {
    // Inside a sequence the tween can still be killed: the sequence skips it from then on.
    if (const std::shared_ptr<TweenState> state = state_) {
        // With `complete`, the jump to the end may already kill the tween through auto-kill; the
        // kill callback still runs only once.
        state->Kill(complete);
    }
}

bool Tween::IsPlaying() const {
    // The target can die between passes, before Sweep marks the tween killed, so its liveness is
    // tested here too.
    return state_ && state_->IsPlaying() && state_->TargetAlive();
}

bool Tween::IsActive() const {
    return state_ && state_->IsActive() && state_->TargetAlive();
}

bool Tween::IsComplete() const {
    return state_ && state_->IsComplete();
}

float Tween::ElapsedPercentage() const {
    return state_ ? static_cast<float>(state_->ElapsedPercentage()) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    return state_ ? static_cast<float>(state_->Duration(includeLoops)) : 0.0f;
}

}  // namespace engine
