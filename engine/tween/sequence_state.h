#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween_state.h"

namespace engine {

// The state behind a Sequence: tweens and callbacks placed on one timeline. The sequence drives its
// tweens itself (they are not updated on their own) and plays linearly: easing does not apply to it.
// The timeline is fixed once the sequence starts playing.
class SequenceState final : public TweenState {
  public:
    // At the end of the timeline.
    void Append(const std::shared_ptr<TweenState>& tween);
    // At the same time as the last thing added.
    void Join(const std::shared_ptr<TweenState>& tween);
    // At `seconds` from the start of the timeline.
    void Insert(double seconds, const std::shared_ptr<TweenState>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

    // A sequence belongs to the objects its tweens animate: once all of them are destroyed it dies with
    // them, however it loops. One that holds only callbacks and intervals animates nothing that can die.
    bool TargetAlive() const override;
    int KillTweensOf(const Object* target, bool complete) override;
    void Release() override;

  protected:
    double LoopDuration() const override { return length_; }
    void Startup() override {}
    void Seek(const TweenPassage& passage) override;
    void KillContents(bool quietly) override;

  private:
    // One tween (or one callback) and where it begins on the timeline.
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
    };

    bool CanChange(std::string_view action) const;
    bool Accepts(const std::shared_ptr<TweenState>& tween) const;
    void Place(double at, const std::shared_ptr<TweenState>& tween);
    void Visit(const Entry& entry, const TweenPassage& passage) const;

    std::vector<Entry> entries_;  // by start time; insertion order among equal times
    double length_ = 0;
    double lastPlaced_ = 0;
};

}  // namespace engine
