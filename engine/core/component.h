#pragma once

#include <functional>
#include <string>

#include "engine/core/description.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// A piece of behaviour attached to a game object. The engine calls the lifecycle hooks:
// Awake once when the object is first active in the hierarchy; OnEnable/OnDisable each time the component
// becomes / stops being enabled-and-active (OnDisable also runs before destruction); Start once before the
// first Update; Update and LateUpdate every frame; FixedUpdate every fixed physics step; OnDestroy when the
// component or its object is destroyed (only if it was awakened).
class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and awakened.
    bool IsActiveAndEnabled() const { return activeAndEnabled_; }
    // Destroy was called; the component goes at the end of the frame, and lookups no longer find it.
    bool DestroyQueued() const { return destroyQueued_; }

    // Starts a routine owned by this component: its body runs at once up to its first suspension. Fails
    // (with a warning, returning an empty handle) when the object is not active in the hierarchy.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls `action` after `seconds` of scaled time, once. Delayed calls survive deactivation and are
    // dropped when the component is destroyed.
    void Invoke(std::function<void()> action, double seconds);
    void CancelInvoke();
    bool IsInvoking() const;

    // The class name without namespaces, for tools and log lines.
    std::string TypeName() const;
    virtual void Describe(Description&) const {}

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the per-frame hooks take the component off the frame loop's list the first time
    // they run, so components that do not override them cost nothing per frame. Overrides must not call
    // these base versions.
    virtual void Update() { hooks_.update = false; }
    virtual void LateUpdate() { hooks_.lateUpdate = false; }
    virtual void FixedUpdate() { hooks_.fixedUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;

    // Which per-frame hooks may be overridden; cleared by the base versions when they run.
    struct Hooks {
        bool update = true;
        bool lateUpdate = true;
        bool fixedUpdate = true;
        bool Any() const { return update || lateUpdate || fixedUpdate; }
    };

    GameObject* gameObject_ = nullptr;
    Hooks hooks_;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool startPending_ = false;
    bool activeAndEnabled_ = false;
    bool destroyQueued_ = false;
    // Index in each of the lifecycle's per-frame lists (Update, LateUpdate, FixedUpdate), -1 when not listed.
    int frameSlots_[3] = {-1, -1, -1};
};

}  // namespace engine
