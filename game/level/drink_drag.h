#pragma once

#include <string_view>

#include "engine/core/description.h"
#include "engine/core/life_token.h"
#include "game/level/finger_drag.h"
#include "game/model/level_run.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sarvoli {

// Moves a poured drink with one finger. The cup fills over `fillDuration` seconds after it appears; a
// full cup let go over a customer whose order shows the same drink (same tag, "Tea" or "OrangeJuice") is
// delivered, a cup let go near the trash is thrown away (also while it fills), and anywhere else it glides
// back to its dispenser.
class DrinkDrag : public FingerDrag {
  public:
    static constexpr float kTrashDistance = 0.75f;
    static constexpr int kThrowAwayPrice = kDrinkThrowAwayPrice;

    engine::Transform* liquid = nullptr;  // scaled in height while the cup fills
    float fillDuration = 1;
    engine::WeakRef<engine::GameObject> drinkOrder;
    bool empty = true;  // still filling

    void Describe(engine::Description& description) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TryDeliver(engine::GameObject& customer) override;
    void ThrowAway() override;
    void GlideHome() override;
    float TrashReach() const override { return kTrashDistance; }

  private:
    void StartFill();
};

}  // namespace sarvoli
