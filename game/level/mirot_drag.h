#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspection.h"
#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/input/touch.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class MirotScript;
class TapManager;

// Moves a bowl of the counter with one finger. Touching the bowl makes it the active bowl (its arrow
// shows) and puts its toppings back in place; letting go over a customer whose order it matches delivers
// it, letting go near the trash (tag "Trash") throws it away at its price, and anywhere else it glides back
// to its slot. Bowls that stay on the counter close the gap a delivered bowl leaves.
class MirotDrag : public engine::Component {
  public:
    static constexpr std::string_view Tag = "Customer";
    static constexpr float kDropRadius = 0.5f;
    static constexpr float kGlideSeconds = 1;

    std::uint32_t customerLayer = 0;  // mask of the customers' layer
    int id = 0;                       // the bowl's counter slot
    engine::Vec2 screenPoint;
    engine::Vec2 offset;
    engine::WeakRef<TapManager> tapManager;
    engine::WeakRef<engine::GameObject> custOrder;
    engine::WeakRef<engine::GameObject> trash;
    MirotScript* mirotScript = nullptr;
    engine::GameObject* arrow = nullptr;  // the child "ActiveArrow"
    float trashMinDistance = 2;
    int draggingFinger = -1;  // index of the finger holding the bowl, -1 when none
    engine::RaycastHit hit;

    bool Dragging() const { return draggingFinger >= 0; }

    void Describe(engine::Inspection& inspection) const override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void FindNeighbours();
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void Select(engine::Vec2 fingerScreen);
    void Release();
    bool TryDeliver(engine::GameObject& customer);
    void ThrowAway();
    void LeaveCounter();
    void CloseGap();
    void ChooseActive();
    void GlideHome();

    engine::SubscriptionId downSubscription_ = 0;
    engine::SubscriptionId upSubscription_ = 0;
};

}  // namespace sarvoli
