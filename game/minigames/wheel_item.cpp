/*
 * Finds the segment a collider belongs to, and converts kinds to and from text through one name
 * table.
 */
#include "game/minigames/wheel_item.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"

namespace sarvoli {

namespace {

// The order must follow BonusItem's values, which serve as indices: Token is 1, so kNames[1].
constexpr std::array<std::string_view, 3> kNames = {"Lives", "Token", "Money"};

}  // namespace

const WheelItem* WheelItem::Owning(const engine::Collider2D& hit) {
    for (const WheelItem* item : hit.gameObject().GetComponents<WheelItem>()) {
        // Several items can share one object, so the collider's address tells them apart.
        if (item->collider == &hit) {
            return item;
        }
    }
    return nullptr;
}

std::string BonusItemName(WheelItem::BonusItem item) {
    return std::string(kNames.at(static_cast<std::size_t>(item)));
}

std::optional<WheelItem::BonusItem> BonusItemNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<WheelItem::BonusItem>(i);
        }
    }
    return std::nullopt;
}

}  // namespace sarvoli
