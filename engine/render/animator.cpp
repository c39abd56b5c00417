/*
 * Runs independent layers of named states, each with a position in its current state that is
 * measured in lengths of that state. Advance takes the layers in index order: first a pending
 * trigger may switch the state, then time moves on, which can loop the state, hold its end or
 * chain into the next one. Poses reach the game through each state's onFrame callback, and
 * onStateFinished reports ends. Callbacks may call back into the animator, so each entry into a
 * state is counted in entries_ and the count is compared around them. Triggers are shared by all
 * layers.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator_system.h"

namespace engine {

namespace {

// Bounds the states one frame can pass through, so a chain of zero-length states that leads back to
// itself cannot hang the frame.
constexpr int kMaxStatesPerAdvance = 16;

// Has static lifetime because CurrentStateName returns a reference to it.
const std::string kNoState;

// Frame times summed in floating point fall a hair short of whole lengths (thirty frames of 1/30 s are
// slightly less than 1 s), so a state this close to the end of a cycle counts as having reached it.
bool AtCycleEnd(double normalizedTime, double length) {
    const double fraction = normalizedTime - std::floor(normalizedTime);
    // The gap is compared in seconds rather than in cycles, so the tolerance is the same for short
    // and long states. A length of 0 is always at its end.
    return (1 - fraction) * length <= kTimeEpsilon;
}

}  // namespace

void Animator::AddState(State state, int layer) {
    if (layer < 0) {
        log::Error("Animator on '{}': layer {} for state '{}' is negative", gameObject().Name(), layer,
                   state.name);
        return;
    }
    Layer& target = EnsureLayer(layer);
    // Names are unique within a layer, and the state added first wins. The same name may be used
    // on another layer.
    if (IndexOf(target, state.name) >= 0) {
        log::Error("Animator on '{}': state '{}' already exists on layer {}", gameObject().Name(), state.name,
                   layer);
        return;
    }
    target.states.push_back(std::move(state));
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to, int layer) {
    if (layer < 0) {
        log::Error("Animator on '{}': layer {} for trigger '{}' is negative", gameObject().Name(), layer,
                   trigger);
        return;
    }
    // State names are not checked here; the target is looked up when the trigger fires, so
    // transitions can be added before their states.
    EnsureLayer(layer).transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
}

void Animator::SetTrigger(std::string_view trigger) {
    // The list works as a set: setting a trigger twice before it is used still causes one
    // transition.
    if (!IsTriggerSet(trigger)) {
        triggers_.emplace_back(trigger);
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Layer* target = LayerAt(layer);
    const int index = target ? IndexOf(*target, state) : -1;
    if (index < 0) {
        log::Warning("Animator on '{}': no state '{}' on layer {}", gameObject().Name(), state, layer);
        return;
    }
    // Playing the current state again restarts it. The pose is applied at once, without waiting
    // for the next Advance.
    Enter(*target, static_cast<std::size_t>(index), std::clamp(normalizedTime, 0.0f, 1.0f));
}

const std::string& Animator::CurrentStateName(int layer) const {
    const Layer* target = LayerAt(layer);
    return target && !target->states.empty() ? target->states[target->current].name : kNoState;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const Layer* target = LayerAt(layer);
    return target && !target->states.empty() && target->states[target->current].name == state;
}

double Animator::NormalizedTime(int layer) const {
    const Layer* target = LayerAt(layer);
    return target ? target->normalizedTime : 0;
}

void Animator::Advance(double deltaTime) {
    const double seconds = deltaTime * std::max(0.0f, speed);
    // With speed at 0 or below the animator is paused entirely: triggers are not consumed either
    // and stay set until it runs again.
    if (seconds <= 0) {
        return;
    }
    // By index: a callback may add layers.
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        // A trigger used by one layer is gone for the layers after it, so the lower index has
        // priority.
        FollowTriggers(layers_[index]);
        AdvanceLayer(index, seconds);
    }
}

void Animator::OnEnable() {
    world().Module<AnimatorSystem>().Register(*this);
}

void Animator::OnDisable() {
    // The lookup can come back empty, and then there is nothing to unregister from. States, times
    // and triggers are left as they are, so enabling again resumes from there.
    if (auto* system = world().FindModule<AnimatorSystem>()) {
        system->Unregister(*this);
    }
}

Animator::Layer* Animator::LayerAt(int layer) {
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size() ? &layers_[layer] : nullptr;
}

const Animator::Layer* Animator::LayerAt(int layer) const {
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size() ? &layers_[layer] : nullptr;
}

Animator::Layer& Animator::EnsureLayer(int layer) {
    // Fills gaps as well: asking for layer 2 first also creates 0 and 1, which stay idle while
    // they have no states.
    while (layers_.size() <= static_cast<std::size_t>(layer)) {
        layers_.emplace_back();
    }
    return layers_[layer];
}

int Animator::IndexOf(const Layer& layer, std::string_view state) const {
    for (std::size_t index = 0; index < layer.states.size(); ++index) {
        if (layer.states[index].name == state) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void Animator::Enter(Layer& layer, std::size_t state, double normalizedTime) {
    // Lets AdvanceLayer notice that a callback has switched state, even when the same state was
    // entered again.
    ++entries_;
    layer.current = state;
    layer.normalizedTime = normalizedTime;
    layer.finished = false;
    ApplyPose(layer.states[state], normalizedTime);
}

void Animator::ApplyPose(const State& state, double normalizedTime) {
    if (state.onFrame) {
        // The time of a held state grows beyond 1, but a pose is never asked for outside 0 to 1.
        state.onFrame(static_cast<float>(std::clamp(normalizedTime, 0.0, 1.0)));
    }
}

// Takes at most one transition per call. They are tried in the order they were added, so an
// earlier one wins when several triggers are set.
void Animator::FollowTriggers(Layer& layer) {
    if (layer.states.empty() || triggers_.empty()) {
        return;
    }
    const std::string& current = layer.states[layer.current].name;
    for (const Transition& transition : layer.transitions) {
        if ((transition.from != kAnyState && transition.from != current) ||
            !IsTriggerSet(transition.trigger)) {
            continue;
        }
        const int target = IndexOf(layer, transition.to);
        if (target < 0) {
            log::Warning("Animator on '{}': trigger '{}' leads to missing state '{}'", gameObject().Name(),
                         transition.trigger, transition.to);
            // The trigger stays set, so a later transition can still use it.
            continue;
        }
        // Cleared before entering, so an onFrame callback that sets the same trigger again is not
        // undone.
        ResetTrigger(transition.trigger);
        Enter(layer, static_cast<std::size_t>(target), 0);
        return;
    }
}

// Spends the given seconds on one layer, going round again each time a finished state leads into
// another. Stops once the time ends inside a state, a state loops or holds, or a callback has
// taken over.
void Animator::AdvanceLayer(std::size_t layerIndex, double seconds) {
    for (int hop = 0; hop < kMaxStatesPerAdvance; ++hop) {
        Layer& layer = layers_[layerIndex];
        if (layer.states.empty()) {
            return;
        }
        const State& state = layer.states[layer.current];
        const bool timed = state.length > 0;
        if (layer.finished) {
            // A held end keeps counting without applying its pose or reporting the finish again.
            layer.normalizedTime += timed ? seconds / state.length : 0;
            return;
        }
        // A state without length is over at once. With length 2, position 0.75 and 1 second, the
        // result is 1.25.
        const double reached =
            timed ? layer.normalizedTime + seconds / state.length : std::max(1.0, layer.normalizedTime);
        const std::uint64_t entriesBefore = entries_;
        if (state.loop) {
            // Only the part of a cycle is kept, so 1.25 becomes 0.25. A hair short of the end
            // becomes 0, or the last pose would show for an extra frame.
            layer.normalizedTime = AtCycleEnd(reached, state.length) ? 0 : reached - std::floor(reached);
            ApplyPose(state, layer.normalizedTime);
            return;
        }
        const bool ended = reached >= 1 || AtCycleEnd(reached, state.length);
        // An end reached only by tolerance is lifted to exactly 1, so the final pose is shown in
        // full.
        layer.normalizedTime = ended ? std::max(1.0, reached) : reached;
        ApplyPose(state, layer.normalizedTime);
        // If onFrame entered a state, that choice stands and this end is not reported.
        if (!ended || entries_ != entriesBefore) {
            return;
        }
        layer.finished = true;
        const std::string finishedName = state.name;
        const std::string next = state.next;
        onStateFinished.Invoke(finishedName);
        if (entries_ != entriesBefore || next.empty()) {
            return;  // holding the end, or a callback already chose the next state
        }
        const int nextIndex = IndexOf(layer, next);
        if (nextIndex < 0) {
            log::Warning("Animator on '{}': state '{}' ends into missing state '{}'", gameObject().Name(),
                         finishedName, next);
            return;
        }
        // The time past the end carries into the next state, so chains keep their rhythm.
        if (timed) {
            // From 0.8 in a state of length 0.5, a step of 0.2 s reaches 1.2, and 0.1 s is left
            // over. A state without length uses no time and passes all of it on.
            seconds = std::max(0.0, reached - 1) * state.length;
        }
        Enter(layer, static_cast<std::size_t>(nextIndex), 0);
    }
}

}  // namespace engine
