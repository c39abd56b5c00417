/*
 * Builds timer keys from an item name and a purchase kind; the Topping overload goes through the
 * string one, so both give the same key.
 */
#include "game/core/upgrade_mode.h"

namespace sarvoli {

std::string_view UpgradeSuffix(UpgradeMode mode) {
    switch (mode) {
        case UpgradeMode::BUY:
            return "_buy";
        case UpgradeMode::AMOUNT:
            return "_amount";
        case UpgradeMode::REFILL:
            return "_refill";
    }
    // Reached only by a value outside the three enumerators; TimerKey then returns the bare item
    // name.
    return {};
}

std::string TimerKey(std::string_view itemName, UpgradeMode mode) {
    std::string key(itemName);
    key += UpgradeSuffix(mode);
    return key;
}

std::string TimerKey(Topping item, UpgradeMode mode) {
    return TimerKey(ToppingName(item), mode);
}

}  // namespace sarvoli
