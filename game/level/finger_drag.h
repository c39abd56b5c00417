#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/input/touch.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class TapManager;

// One-finger dragging of a counter object (a bowl or a drink). While the object is shown it listens to
// every finger going down; the object whose collider a tap touches (see TouchRay) is taken by that finger,
// keeps the touched point under it, and is let go when that finger comes up. Several objects can be held
// at once by different fingers. Nothing is taken while the level is paused.
class FingerDrag : public engine::Component {
  public:
    static constexpr std::string_view kCustomerTag = "Customer";
    static constexpr std::string_view kTrashTag = "Trash";
    static constexpr float kDropRadius = 0.5f;
    static constexpr float kGlideSeconds = 1;

    std::uint32_t customerLayer = 0;  // mask of the customers' layer
    engine::Vec2 screenPoint;         // the object's screen position when it was taken
    engine::Vec2 offset;              // object position minus the world point of the touch
    engine::WeakRef<TapManager> tapManager;
    engine::WeakRef<engine::GameObject> trash;
    int draggingFinger = -1;  // index of the finger holding the object, -1 when none
    engine::RaycastHit hit;   // the last touch test

    bool Dragging() const { return draggingFinger >= 0; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The object was just taken.
    virtual void OnSelected() {}
    // Letting go over a customer delivers the object when it is what they ordered (true) and otherwise
    // sends it back home; near the trash it is thrown away; anywhere else it goes home.
    virtual bool TryDeliver(engine::GameObject& customer) = 0;
    virtual void ThrowAway() = 0;
    virtual void GlideHome() = 0;
    // How close to the trash counts as on it.
    virtual float TrashReach() const = 0;

    void FindNeighbours();
    // The customer whose collider reaches within the drop radius of the object, or null.
    engine::GameObject* CustomerUnder() const;
    // Plane distance to the trash; infinite without one.
    float TrashDistance() const;
    void PlayTrashSound() const;
    // Glides to `home` with an exponential ease-out, replacing any glide under way.
    void GlideTo(engine::Vec2 home);

  private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void Release();

    engine::SubscriptionId downSubscription_ = 0;
    engine::SubscriptionId upSubscription_ = 0;
};

}  // namespace sarvoli
