#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/tween/tween_state.h"
#include "engine/tween/tween_value.h"

namespace engine {

// A tween of one property read and written through a getter and a setter. The start value is read from
// the getter when the tween first starts playing; replays reuse it.
template <Tweenable T>
class PropertyTween final : public TweenState {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the requested value once the current one is known (turning the short way round); it is not
    // used for relative tweens, whose change is taken as given.
    using Resolver = std::function<T(T current, T requested)>;

    PropertyTween(WeakRef<Object> target, Getter getter, Setter setter, T requested, double duration,
                  Resolver resolver = {})
        : TweenState(target),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          resolver_(std::move(resolver)),
          requested_(requested),
          start_(requested),
          end_(requested),
          duration_(duration) {}

    void Release() override {
        TweenState::Release();
        getter_ = {};
        setter_ = {};
        resolver_ = {};
    }

  protected:
    double LoopDuration() const override { return duration_; }

    void Startup() override {
        if (!TargetAlive()) {
            return;
        }
        const T current = getter_();
        T given = requested_;
        if (relative()) {
            given = Sum(current, requested_);
        } else if (resolver_) {
            given = resolver_(current, requested_);
        }
        start_ = from() ? given : current;
        end_ = from() ? current : given;
    }

    void Seek(const TweenPassage& passage) override {
        if (!TargetAlive()) {
            return;
        }
        const double share =
            duration_ > 0 ? std::clamp(passage.to / duration_, 0.0, 1.0) : (passage.forward ? 1 : 0);
        const float eased = Evaluate(ease(), static_cast<float>(share));
        if (loopType() != LoopType::Incremental) {
            setter_(Blend(start_, end_, eased));
            return;
        }
        // Each loop moves on by the whole change: loop n runs from start + n × change.
        const auto loop = static_cast<float>(passage.loop);
        setter_(Blend(Blend(start_, end_, loop), Blend(start_, end_, loop + 1), eased));
    }

  private:
    Getter getter_;
    Setter setter_;
    Resolver resolver_;
    T requested_;
    T start_;
    T end_;
    double duration_;
};

}  // namespace engine
