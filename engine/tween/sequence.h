#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class SequenceState;

// Tweens and callbacks on one timeline, made with TweenManager::CreateSequence. A sequence is itself a
// tween: it loops, plays backward, pauses, completes and is killed like one (easing does not apply to it).
// The tweens added to it are driven only by it. Build the whole timeline before the sequence starts
// playing (on the next tween pass); additions after that are refused with a warning.
class Sequence : public Tween {
  public:
    Sequence() = default;

    // After everything already on the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the last tween, interval or callback added.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the timeline, without moving the end of the timeline back.
    Sequence& Insert(float seconds, const Tween& tween);
    // A pause of `seconds` at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    // Runs when the timeline passes its end so far (in either direction).
    Sequence& AppendCallback(std::function<void()> callback);

  private:
    friend class TweenManager;

    explicit Sequence(std::shared_ptr<SequenceState> state);
    SequenceState* Timeline() const;
};

}  // namespace engine
