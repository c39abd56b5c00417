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
class Transform;
}  // namespace engine

namespace sarvoli {

class TapManager;

// Moves a poured drink with one finger. The cup fills over `fillDuration` seconds after it appears; a
// full cup let go over a customer whose order shows the same drink (same tag, "Tea" or "OrangeJuice") is
// delivered, a cup let go near the trash is thrown away (also while it fills), and anywhere else it glides
// back to its dispenser.
class DrinkDrag : public engine::Component {
  public:
    static constexpr float kDropRadius = 0.5f;
    static constexpr float kTrashDistance = 0.75f;
    static constexpr int kThrowAwayPrice = 3;
    static constexpr float kGlideSeconds = 1;

    std::uint32_t customerLayer = 0;
    engine::Transform* liquid = nullptr;  // scaled in height while the cup fills
    float fillDuration = 1;
    engine::Vec2 screenPoint;
    engine::Vec2 offset;
    engine::WeakRef<TapManager> tapManager;
    engine::WeakRef<engine::GameObject> trash;
    engine::WeakRef<engine::GameObject> drinkOrder;
    bool empty = true;  // still filling
    int draggingFinger = -1;
    engine::RaycastHit hit;

    bool Dragging() const { return draggingFinger >= 0; }

    void Describe(engine::Inspection& inspection) const override;

  protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void FindNeighbours();
    void StartFill();
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void Select(engine::Vec2 fingerScreen);
    void Release();
    bool TryDeliver(engine::GameObject& customer);
    void ThrowAway();
    void GlideHome();

    engine::SubscriptionId downSubscription_ = 0;
    engine::SubscriptionId upSubscription_ = 0;
};

}  // namespace sarvoli
