#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using SubscriptionId = std::uint64_t;

// A multicast callback. Listeners run in the order they subscribed. Invoke runs over a snapshot taken at
// the moment of the call: a listener removed during the call still runs in it, one added during it does
// not. Subscribing the same member function twice adds it twice; removing it by identity removes the most
// recent subscription, the way delegate lists usually behave.
template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    SubscriptionId Subscribe(Callback callback) { return Add(std::move(callback), Identity{}); }

    template <class T>
    SubscriptionId Subscribe(T* target, void (T::*member)(Args...)) {
        return Add([target, member](Args... args) { (target->*member)(args...); },
                   IdentityOf(target, member));
    }

    void Unsubscribe(SubscriptionId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry->id == id; });
    }

    template <class T>
    void Unsubscribe(T* target, void (T::*member)(Args...)) {
        const Identity identity = IdentityOf(target, member);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->identity == identity) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    // Removes every subscription whose target is `target`, whatever the member function.
    void UnsubscribeAll(const void* target) {
        std::erase_if(listeners_, [target](const auto& entry) { return entry->identity.target == target; });
    }

    void Invoke(Args... args) const {
        if (listeners_.empty()) {
            return;
        }
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            entry->callback(args...);
        }
    }

    bool HasListeners() const { return !listeners_.empty(); }
    std::size_t ListenerCount() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

  private:
    struct Identity {
        const void* target = nullptr;
        std::array<unsigned char, 16> member{};
        bool operator==(const Identity& other) const {
            return target != nullptr && target == other.target && member == other.member;
        }
    };

    struct Entry {
        SubscriptionId id;
        Callback callback;
        Identity identity;
    };

    template <class T, class M>
    static Identity IdentityOf(T* target, M member) {
        static_assert(sizeof(M) <= 16, "member function pointers are two words on this ABI");
        Identity identity;
        identity.target = target;
        std::memcpy(identity.member.data(), &member, sizeof(M));
        return identity;
    }

    SubscriptionId Add(Callback callback, Identity identity) {
        const SubscriptionId id = ++lastId_;
        listeners_.push_back(std::make_shared<Entry>(Entry{id, std::move(callback), identity}));
        return id;
    }

    std::vector<std::shared_ptr<Entry>> listeners_;
    SubscriptionId lastId_ = 0;
};

}  // namespace engine
