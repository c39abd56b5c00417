#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

// A state machine of timed poses. Each layer plays one state at a time; a state's `onFrame` applies the
// pose for a normalized time (0 at the start, 1 at the end: scale, rotation, colour, a sprite swap...).
// Triggers move between states through transitions; a non-looping state either holds its last pose or
// moves on to its `next` state when it ends. Animators advance on scaled time after every Update and
// before LateUpdate, so a trigger set in Update takes effect in the same frame; at a time scale (or
// `speed`) of 0 they stand still, triggers included.
class Animator : public Component {
  public:
    struct State {
        std::string name;
        double length = 1;  // seconds at speed 1; 0 or less ends at once
        bool loop = false;
        // Non-looping states: the state entered when this one ends, on the same layer; empty holds the end.
        std::string next;
        // Applies the pose; normalizedTime in [0, 1].
        std::function<void(float normalizedTime)> onFrame;
    };

    // `from` may be kAnyState: the transition then applies whatever state the layer is in (the state
    // itself included, which restarts it).
    static constexpr std::string_view kAnyState{};

    // A layer's first state is its default state: the layer starts in it at normalized time 0.
    void AddState(State state, int layer = 0);
    void AddTransition(std::string from, std::string trigger, std::string to, int layer = 0);

    // Triggers stay set until a transition uses them or they are reset.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // Enters `state` at once at `normalizedTime` (clamped to [0, 1]; its pose applied now); unknown states
    // are logged and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    // Empty when the layer has no states.
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    // Looping states wrap into [0, 1); other states count on past 1 while they hold their end.
    double NormalizedTime(int layer = 0) const;

    float speed = 1;  // multiplies scaled time; negative counts as 0

    // Raised with the state's name when a non-looping state reaches its end.
    Event<const std::string&> onStateFinished;

    // Advances every layer by `deltaTime` scaled seconds (the animation system calls this each frame).
    void Advance(double deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };
    // Deques: callbacks may add states while a state's own callback runs, which must not move it.
    struct Layer {
        std::deque<State> states;
        std::vector<Transition> transitions;
        std::size_t current = 0;
        double normalizedTime = 0;
        bool finished = false;
    };

    Layer* LayerAt(int layer);
    const Layer* LayerAt(int layer) const;
    Layer& EnsureLayer(int layer);
    int IndexOf(const Layer& layer, std::string_view state) const;
    void Enter(Layer& layer, std::size_t state, double normalizedTime);
    void ApplyPose(const State& state, double normalizedTime);
    void FollowTriggers(Layer& layer);
    void AdvanceLayer(std::size_t layerIndex, double seconds);

    std::deque<Layer> layers_;
    std::vector<std::string> triggers_;
    std::uint64_t entries_ = 0;  // counts state entries, so a callback's Play is noticed
};

}  // namespace engine
