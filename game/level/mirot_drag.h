#pragma once

#include <string_view>

#include "engine/core/description.h"
#include "engine/core/life_token.h"
#include "game/level/finger_drag.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

class MirotScript;

// Moves a bowl of the counter with one finger. Touching the bowl makes it the active bowl (its arrow
// shows) and puts its toppings back in place; letting go over a customer whose order it matches delivers
// it, letting go near the trash (tag "Trash") throws it away at its price, and anywhere else it glides back
// to its slot. Bowls that stay on the counter close the gap a leaving bowl leaves.
class MirotDrag : public FingerDrag {
  public:
    static constexpr std::string_view Tag = kCustomerTag;

    int id = 0;  // the bowl's counter slot
    engine::WeakRef<engine::GameObject> custOrder;
    MirotScript* mirotScript = nullptr;
    engine::GameObject* arrow = nullptr;  // the child "ActiveArrow"
    float trashMinDistance = 2;

    void Describe(engine::Description& description) const override;

  protected:
    void Awake() override;
    void Update() override;
    void OnSelected() override;
    bool TryDeliver(engine::GameObject& customer) override;
    void ThrowAway() override;
    void GlideHome() override;
    float TrashReach() const override { return trashMinDistance; }
};

}  // namespace sarvoli
