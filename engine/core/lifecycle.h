#pragma once

#include <vector>

#include "engine/core/life_token.h"

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;

// Keeps the lifecycle promises: who is awake, enabled, started, visited per frame, and destroyed when.
// Owned by the world; objects and components report their changes here.
class Lifecycle {
  public:
    explicit Lifecycle(RoutineScheduler& scheduler) : scheduler_(scheduler) {}

    // Recomputes whether `object` is active in the hierarchy and runs the hooks that follow from a change,
    // for it and its descendants.
    void Refresh(GameObject& object);
    void ComponentAttached(Component& component);
    void ComponentEnabledChanged(Component& component);

    // Destruction is queued and happens in FlushDestroyed at the end of the frame.
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void FlushDestroyed();
    // Runs the destruction hooks of a whole tree now; the caller frees it afterwards.
    void TearDown(GameObject& object);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void DeliverFocus(GameObject& root, bool focused);
    void DeliverQuit(GameObject& root);

  private:
    static bool ShouldBeActive(const GameObject& object);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void WakeAndEnable(Component& component);
    void BecameActive(Component& component);
    void StoppedBeingActive(Component& component);
    void RunDestroyHooks(GameObject& object);
    void Forget(Component& component);
    void DestroyComponentNow(Component& component);
    // One list per per-frame hook, of the components that may override it, in the order they joined: a
    // pass visits only those, so a component with an Update alone costs nothing in the other passes.
    enum FrameHook : std::size_t { kUpdate, kLateUpdate, kFixedUpdate, kFrameHooks };
    struct FrameList {
        std::vector<Component*> slots;
        bool hasGaps = false;
    };

    void AddToFrameLists(Component& component);
    void RemoveFromFrameLists(Component& component);
    void RemoveFromFrameList(Component& component, FrameHook hook);
    void CompactFrameLists();
    template <class Call>
    void VisitFrameList(FrameHook hook, Call call);
    template <class Hook>
    void VisitAwakeComponents(GameObject& root, Hook hook);

    RoutineScheduler& scheduler_;
    FrameList frameLists_[kFrameHooks];
    std::vector<Component*> pendingStarts_;
    std::vector<WeakRef<GameObject>> objectsToDestroy_;
    std::vector<WeakRef<Component>> componentsToDestroy_;
};

}  // namespace engine
