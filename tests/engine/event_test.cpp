/*
 * Pins the rules of Event and WeakRef by letting listeners write to a shared journal and comparing
 * its order. An invocation works with the subscriptions present when it began, so changes made by
 * a listener show up in the next one. Removal goes by object and method, by object alone, or by
 * the id that Subscribe returned.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/life_token.h"

namespace engine {
namespace {

// The journal is borrowed, so it must outlive the listener; the name tells entries of several
// listeners apart.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void OnChange(const std::string& scene) { journal->push_back(name + ":" + scene); }
};

TEST(EventTest, ListenersRunInSubscriptionOrder) {
    std::vector<std::string> journal;
    Listener first{&journal, "first"}, second{&journal, "second"};
    Event<const std::string&> onChange;
    onChange.Subscribe(&first, &Listener::OnChange);
    onChange.Subscribe(&second, &Listener::OnChange);
    onChange.Invoke("Menu");
    EXPECT_EQ(journal, (std::vector<std::string>{"first:Menu", "second:Menu"}));
}

TEST(EventTest, ListenerRemovedDuringInvocationStillRunsInIt) {
    std::vector<std::string> journal;
    Listener late{&journal, "late"};
    Event<const std::string&> onChange;
    onChange.Subscribe([&](const std::string&) {
        journal.push_back("remover");
        onChange.Unsubscribe(&late, &Listener::OnChange);
        onChange.Subscribe([&](const std::string&) { journal.push_back("added"); });
    });
    onChange.Subscribe(&late, &Listener::OnChange);
    onChange.Invoke("Menu");
    EXPECT_EQ(journal, (std::vector<std::string>{"remover", "late:Menu"}));

    journal.clear();
    // The remover runs again and subscribes another listener, but that one has to wait for a third
    // invocation, so "added" appears once.
    onChange.Invoke("Level");
    EXPECT_EQ(journal, (std::vector<std::string>{"remover", "added"}));
}

TEST(EventTest, RemovalIsByIdentity) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    Event<const std::string&> onChange;
    onChange.Subscribe(&a, &Listener::OnChange);
    onChange.Subscribe(&b, &Listener::OnChange);
    onChange.Subscribe(&a, &Listener::OnChange);
    // Takes away one of the two subscriptions of a, the later one: dropping the first would leave
    // b:x ahead of a:x.
    onChange.Unsubscribe(&a, &Listener::OnChange);
    onChange.Invoke("x");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:x", "b:x"}));

    // A lambda cannot be named again for removal, so the returned id is the only handle on it.
    const SubscriptionId token = onChange.Subscribe([&](const std::string&) { journal.push_back("token"); });
    onChange.Unsubscribe(token);
    onChange.UnsubscribeAll(&a);
    onChange.UnsubscribeAll(&b);
    EXPECT_FALSE(onChange.HasListeners());
}

struct Target : Object {};

// g++ 12 at -O3 sees the freed target's address read (never through) in the same function and warns;
// the reference only compares its token, which is what this test pins.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
TEST(WeakRefTest, ReadsNullOnceTheTargetIsGone) {
    auto target = std::make_unique<Target>();
    WeakRef<Target> ref(target.get());
    // A copy follows the same target independently, so both must read null after the reset.
    WeakRef<Target> copy = ref;
    EXPECT_EQ(ref.Get(), target.get());
    target.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_FALSE(WeakRef<Target>());
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace
}  // namespace engine
