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

    std::size_t FrameListSize() const { return frameList_.size(); }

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
    void AddToFrameList(Component& component);
    void RemoveFromFrameList(Component& component);
    void CompactFrameList();
    template <class Hook>
    void VisitFrameList(Hook hook);
    template <class Hook>
    void VisitAwakeComponents(GameObject& root, Hook hook);

    RoutineScheduler& scheduler_;
    std::vector<Component*> frameList_;
    bool frameListHasGaps_ = false;
    std::vector<Component*> pendingStarts_;
    std::vector<WeakRef<GameObject>> objectsToDestroy_;
    std::vector<WeakRef<Component>> componentsToDestroy_;
};

}  // namespace engine
