#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/event.h"

namespace engine {

// A control's event with two listener lists: the scene-wired ones (set up by scene builders, part of the
// scene's content) and the run-time ones (added by code while playing). `RemoveAllListeners` clears only
// the run-time list, so a screen that resets its buttons keeps what the scene wired. Invoke runs the
// scene-wired listeners first, then the run-time ones, each over a snapshot taken when the call starts.
template <class... Args>
class PersistentEvent {
  public:
    using Callback = std::function<void(Args...)>;

    void AddPersistentListener(Callback callback) { persistent_.Subscribe(std::move(callback)); }

    SubscriptionId AddListener(Callback callback) { return runtime_.Subscribe(std::move(callback)); }
    template <class T>
    SubscriptionId AddListener(T* target, void (T::*member)(Args...)) {
        return runtime_.Subscribe(target, member);
    }
    void RemoveListener(SubscriptionId id) { runtime_.Unsubscribe(id); }
    template <class T>
    void RemoveListener(T* target, void (T::*member)(Args...)) {
        runtime_.Unsubscribe(target, member);
    }
    void RemoveAllListeners() { runtime_.Clear(); }

    void Invoke(Args... args) const {
        const Event<Args...> runtime =
            runtime_;  // listeners added by scene-wired ones wait for the next call
        persistent_.Invoke(args...);
        runtime.Invoke(args...);
    }

    std::size_t PersistentListenerCount() const { return persistent_.ListenerCount(); }
    std::size_t ListenerCount() const { return runtime_.ListenerCount(); }

  private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
