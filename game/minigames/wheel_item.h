#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "engine/physics/collider_2d.h"

namespace sarvoli {

// One segment of the bonus wheel: what it pays when the pointer reads it. The segments' colliders are
// parts of the wheel's own body, so they sit on the wheel's object, tagged "WheelBonus", one WheelItem
// beside each that names its collider.
class WheelItem : public engine::Component {
  public:
    enum class BonusItem { Lives = 0, Token = 1, Money = 2 };

    static constexpr std::string_view kTag = "WheelBonus";

    WheelItem(BonusItem item, int amount, engine::Collider2D* segment)
        : bonusItem(item), bonusAmount(amount), collider(segment) {}

    BonusItem bonusItem;
    int bonusAmount;  // lives, gems, or money in thousands
    engine::WeakRef<engine::Collider2D> collider;

    // The segment of `hit`'s object whose collider `hit` is, or nullptr.
    static const WheelItem* Owning(const engine::Collider2D& hit);
};

// The kind's text: "Lives", "Token" or "Money".
std::string BonusItemName(WheelItem::BonusItem item);
// The kind a text names, or nullopt for any other text (none included).
std::optional<WheelItem::BonusItem> BonusItemNamed(std::string_view name);

}  // namespace sarvoli
