/*
 * Reads the prize under the pointer with one downward ray and writes it into the wheel's bonusType
 * and bonusAmount, which the wheel pays right afterwards.
 */
#include "game/minigames/wheel_pointer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "game/minigames/wheel_item.h"
#include "game/minigames/wheel_of_fortune.h"

namespace sarvoli {

void WheelPointer::CheckWheel() {
    WheelOfFortune* wheel = wheelObject.Get();
    if (wheel == nullptr) {
        return;
    }
    // The direction is fixed in world space, so it does not follow the pointer's own rotation.
    const engine::RaycastHit hit =
        world().Module<engine::PhysicsWorld>().Raycast(transform().Position(), {0, -1}, kReach);
    if (!hit) {
        wheel->bonusType.clear();
        wheel->bonusAmount = 0;
        return;
    }
    const WheelItem* item = WheelItem::Owning(*hit.collider);
    // Both the tag and an owning item are required before the prize is replaced.
    if (hit.collider->gameObject().CompareTag(WheelItem::kTag) && item != nullptr) {
        wheel->bonusType = BonusItemName(item->bonusItem);
        wheel->bonusAmount = item->bonusAmount;
    }
}

}  // namespace sarvoli
