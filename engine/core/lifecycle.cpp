/*
 * Moves objects and components through waking, enabling, starting, per-frame hooks, disabling and
 * destruction. Refresh compares an object's stored state with the wanted one and walks the tree
 * through Activate or Deactivate. A component that becomes active waits in pendingStarts_ until
 * RunStarts has started it, and only then enters the frame lists that the Run...Updates passes
 * visit. Destruction waits in two queues for FlushDestroyed, which must run outside those passes
 * because it frees components and renumbers the lists. The lists hold raw pointers, so Forget has
 * to run before a component is freed.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// A snapshot, because hooks may add, move or remove children while a caller walks them. The
// pointers own nothing, so callers compare `parent_` before acting on a child, and they rely on
// queued destruction to keep it allocated.
std::vector<GameObject*> ChildrenOf(const GameObject& object) {
    std::vector<GameObject*> children;
    children.reserve(object.ChildCount());
    for (const auto& child : object.Children()) {
        children.push_back(child.get());
    }
    return children;
}

}  // namespace

// An object needs its own flag and an active parent, or a loaded scene if it has no parent. With
// `activeSelf_` true under an inactive parent the answer is false, as it is for a parentless
// object without a scene.
bool Lifecycle::ShouldBeActive(const GameObject& object) {
    if (!object.activeSelf_) {
        return false;
    }
    if (object.parent_) {
        return object.parent_->activeInHierarchy_;
    }
    return object.scene_ && object.scene_->loaded_;
}

// Stops where the stored state already matches, so a child switched off by its own flag keeps its
// whole subtree untouched when the parent wakes.
void Lifecycle::Refresh(GameObject& object) {
    const bool active = ShouldBeActive(object);
    if (active == object.activeInHierarchy_) {
        return;
    }
    if (active) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Lifecycle::Activate(GameObject& object) {
    // Set before any hook runs: children read it in ShouldBeActive, and a component attached by a
    // hook wakes at once through ComponentAttached. The loop then meets that component again, and
    // the flags in WakeAndEnable keep its hooks from running twice.
    object.activeInHierarchy_ = true;
    // Hooks may add components, deactivate this object or reshape the tree; re-check after each one.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_) {
            return;
        }
        Component& component = *object.components_[i];
        if (!component.destroyQueued_) {
            WakeAndEnable(component);
        }
    }
    for (GameObject* child : ChildrenOf(object)) {
        if (!object.activeInHierarchy_) {
            return;
        }
        if (child->parent_ == &object) {
            Refresh(*child);
        }
    }
}

void Lifecycle::Deactivate(GameObject& object) {
    // Cleared first so that the children refreshed below see an inactive parent and follow.
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Routines belong to the object's activity, not to the component's enabled flag.
        scheduler_.StopAll(&component);
        if (component.activeAndEnabled_) {
            StoppedBeingActive(component);
            component.OnDisable();
        }
    }
    for (GameObject* child : ChildrenOf(object)) {
        if (child->parent_ == &object) {
            Refresh(*child);
        }
    }
}

// Awake runs even for a disabled component, once its object is active; OnEnable also needs
// `enabled_`. Each flag is raised before its hook, so a hook that leads back here does not run
// itself again.
void Lifecycle::WakeAndEnable(Component& component) {
    if (!component.awakened_) {
        component.awakened_ = true;
        component.Awake();
    }
    if (component.gameObject_->activeInHierarchy_ && component.enabled_ && !component.activeAndEnabled_ &&
        !component.destroyQueued_) {
        component.activeAndEnabled_ = true;
        component.OnEnable();
        // OnEnable may have disabled the component again, in which case OnDisable has already run
        // and it must not be queued for Start.
        if (component.activeAndEnabled_) {
            BecameActive(component);
        }
    }
}

// Holds back the frame lists until Start has run, so no per-frame hook comes before it. A
// component disabled and re-enabled before the start pass keeps its single pending entry; one that
// has already started rejoins the frame lists directly.
void Lifecycle::BecameActive(Component& component) {
    if (!component.started_) {
        if (!component.startPending_) {
            component.startPending_ = true;
            pendingStarts_.push_back(&component);
        }
    } else if (component.hooks_.Any()) {
        AddToFrameLists(component);
    }
}

void Lifecycle::StoppedBeingActive(Component& component) {
    component.activeAndEnabled_ = false;
    RemoveFromFrameLists(component);
}

void Lifecycle::ComponentAttached(Component& component) {
    if (component.gameObject_->activeInHierarchy_) {
        WakeAndEnable(component);
    }
}

void Lifecycle::ComponentEnabledChanged(Component& component) {
    const GameObject& object = *component.gameObject_;
    // A component not yet awake is left to Activate, which reaches it in list order.
    if (!object.activeInHierarchy_ || !component.awakened_) {
        return;
    }
    if (component.enabled_ && !component.activeAndEnabled_) {
        WakeAndEnable(component);
    } else if (!component.enabled_ && component.activeAndEnabled_) {
        StoppedBeingActive(component);
        component.OnDisable();
    }
}

void Lifecycle::RunStarts() {
    // Components enabled by a Start hook join this pass: the list may grow while it is walked.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i];
        // Forget blanks the entries of destroyed components instead of erasing them, which keeps
        // this index valid.
        if (component == nullptr) {
            continue;
        }
        component->startPending_ = false;
        // A component disabled while waiting loses its entry here; BecameActive queues it again
        // when it is next enabled.
        if (!component->activeAndEnabled_ || component->started_) {
            continue;
        }
        // Raised before the hook, so that a component toggled off and on inside Start goes to the
        // frame lists and not back into this queue.
        component->started_ = true;
        component->Start();
        if (component->activeAndEnabled_ && component->hooks_.Any()) {
            AddToFrameLists(*component);
        }
    }
    pendingStarts_.clear();
}

template <class Call>
void Lifecycle::VisitFrameList(FrameHook hook, Call call) {
    // Walked by index because hooks may append to `slots` and reallocate it. Components removed
    // during the pass leave a null slot, which is skipped.
    FrameList& list = frameLists_[hook];
    // Components listed during the pass wait for the next frame.
    const std::size_t count = list.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = list.slots[i]) {
            // The base hook clears its flag the first time it runs: that component leaves this list.
            if (!call(*component) && component->frameSlots_[hook] == static_cast<int>(i)) {
                RemoveFromFrameList(*component, hook);
            }
        }
    }
}

void Lifecycle::RunUpdates() {
    VisitFrameList(kUpdate, [](Component& component) {
        component.Update();
        return component.hooks_.update;
    });
}

void Lifecycle::RunLateUpdates() {
    VisitFrameList(kLateUpdate, [](Component& component) {
        component.LateUpdate();
        return component.hooks_.lateUpdate;
    });
}

void Lifecycle::RunFixedUpdates() {
    VisitFrameList(kFixedUpdate, [](Component& component) {
        component.FixedUpdate();
        return component.hooks_.fixedUpdate;
    });
}

void Lifecycle::AddToFrameLists(Component& component) {
    const bool overrides[kFrameHooks] = {component.hooks_.update, component.hooks_.lateUpdate,
                                         component.hooks_.fixedUpdate};
    for (std::size_t hook = 0; hook < kFrameHooks; ++hook) {
        int& slot = component.frameSlots_[hook];
        // A slot of -1 means not listed, which makes repeated calls harmless. With three entries
        // in the list, the newcomer gets slot 3.
        if (overrides[hook] && slot < 0) {
            std::vector<Component*>& slots = frameLists_[hook].slots;
            slot = static_cast<int>(slots.size());
            slots.push_back(&component);
        }
    }
}

void Lifecycle::RemoveFromFrameLists(Component& component) {
    for (std::size_t hook = 0; hook < kFrameHooks; ++hook) {
        RemoveFromFrameList(component, static_cast<FrameHook>(hook));
    }
}

// Blanks the slot without erasing it, since shifting later entries would make a running pass skip
// one and leave their `frameSlots_` wrong.
void Lifecycle::RemoveFromFrameList(Component& component, FrameHook hook) {
    int& slot = component.frameSlots_[hook];
    if (slot < 0) {
        return;
    }
    FrameList& list = frameLists_[hook];
    list.slots[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    list.hasGaps = true;
}

void Lifecycle::CompactFrameLists() {
    for (std::size_t hook = 0; hook < kFrameHooks; ++hook) {
        FrameList& list = frameLists_[hook];
        if (!list.hasGaps) {
            continue;
        }
        // Keeps the joining order, then renumbers: [A, null, B] becomes [A, B], and B's slot goes
        // from 2 to 1.
        std::erase(list.slots, nullptr);
        for (std::size_t i = 0; i < list.slots.size(); ++i) {
            list.slots[i]->frameSlots_[hook] = static_cast<int>(i);
        }
        list.hasGaps = false;
    }
}

void Lifecycle::QueueDestroy(GameObject& object) {
    if (!object.destroyQueued_) {
        object.destroyQueued_ = true;
        objectsToDestroy_.emplace_back(&object);
    }
}

void Lifecycle::QueueDestroy(Component& component) {
    if (!component.destroyQueued_) {
        component.destroyQueued_ = true;
        componentsToDestroy_.emplace_back(&component);
    }
}

void Lifecycle::FlushDestroyed() {
    // Destruction hooks may destroy more; keep going until nothing is queued.
    while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        // The queue is moved out first, so hooks can queue more without disturbing this loop. The
        // weak references read null for targets that an earlier removal has already freed.
        const auto components = std::exchange(componentsToDestroy_, {});
        for (const auto& component : components) {
            if (Component* target = component.Get()) {
                DestroyComponentNow(*target);
            }
        }
        const auto objects = std::exchange(objectsToDestroy_, {});
        for (const auto& object : objects) {
            if (GameObject* target = object.Get()) {
                TearDown(*target);
                // Read after TearDown, because a hook may have moved the object to another parent.
                GameObject* parent = target->parent_;
                if (parent) {
                    parent->DetachChild(*target);
                } else if (target->scene_) {
                    auto& roots = target->scene_->roots_;
                    std::erase_if(roots, [target](const auto& root) { return root.get() == target; });
                }
            }
        }
    }
    CompactFrameLists();
}

// The flags go first: `destroyQueued_` stops hooks from queueing the object again, and
// `activeSelf_` stops a Refresh from reviving it. Deactivating before RunDestroyHooks lets
// OnDisable run across the active tree before the first OnDestroy.
void Lifecycle::TearDown(GameObject& object) {
    object.destroyQueued_ = true;
    object.tornDown_ = true;
    object.activeSelf_ = false;
    if (object.activeInHierarchy_) {
        Deactivate(object);
    }
    RunDestroyHooks(object);
}

// Descendants go before their ancestors: for root, child and grandchild the order is grandchild,
// child, root. Components that never woke get no OnDestroy but are still forgotten.
void Lifecycle::RunDestroyHooks(GameObject& object) {
    for (GameObject* child : ChildrenOf(object)) {
        child->destroyQueued_ = true;
        child->tornDown_ = true;
        RunDestroyHooks(*child);
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.awakened_) {
            component.awakened_ = false;
            component.OnDestroy();
        }
        Forget(component);
    }
}

// Drops the pointers held by the scheduler, the frame lists and the pending starts. Invokes are
// cancelled only here, whereas Deactivate stops just the routines.
void Lifecycle::Forget(Component& component) {
    scheduler_.StopAll(&component);
    scheduler_.CancelInvokes(&component);
    RemoveFromFrameLists(component);
    if (component.startPending_) {
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), &component,
                     static_cast<Component*>(nullptr));
        component.startPending_ = false;
    }
}

void Lifecycle::DestroyComponentNow(Component& component) {
    if (component.activeAndEnabled_) {
        StoppedBeingActive(component);
        component.OnDisable();
    }
    if (component.awakened_) {
        component.awakened_ = false;
        component.OnDestroy();
    }
    Forget(component);
    auto& owned = component.gameObject_->components_;
    // Must come last: erasing the owning pointer frees `component`, so nothing may use it
    // afterwards.
    std::erase_if(owned, [&component](const auto& candidate) { return candidate.get() == &component; });
}

// An inactive object hides its whole subtree from the message, but a component that is merely
// disabled still receives it once awake.
template <class Hook>
void Lifecycle::VisitAwakeComponents(GameObject& root, Hook hook) {
    if (!root.activeInHierarchy_) {
        return;
    }
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& component = *root.components_[i];
        if (component.awakened_ && !component.destroyQueued_) {
            hook(component);
        }
    }
    for (GameObject* child : ChildrenOf(root)) {
        // A child that a hook moved elsewhere gets the message there, if at all.
        if (child->parent_ == &root) {
            VisitAwakeComponents(*child, hook);
        }
    }
}

void Lifecycle::DeliverFocus(GameObject& root, bool focused) {
    VisitAwakeComponents(root, [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::DeliverQuit(GameObject& root) {
    VisitAwakeComponents(root, [](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
