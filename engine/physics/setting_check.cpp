/*
 * Decides whether a physics setting may be stored and logs the reason when it may not. Nothing is
 * written here: the caller stores the value only on true, and `current` serves the message alone.
 */
#include "engine/physics/setting_check.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

bool IsAcceptable(float value, float minimum) {
    // The finite check is needed beside the minimum, as positive infinity would pass the
    // comparison.
    return std::isfinite(value) && value >= minimum;
}

std::string Requirement(float minimum) {
    // Minus infinity means there is no lower limit, so the message leaves the minimum out.
    if (minimum == -std::numeric_limits<float>::infinity()) {
        return "a finite number";
    }
    return fmt::format("a finite number of at least {}", minimum);
}

}  // namespace

bool AcceptSetting(std::string_view owner, std::string_view field, float value, float minimum,
                   float current) {
    if (IsAcceptable(value, minimum)) {
        return true;
    }
    log::Error("{} {} {} is not valid: it must be {}; keeping {}", owner, field, value, Requirement(minimum),
               current);
    return false;
}

bool AcceptSetting(std::string_view owner, std::string_view field, Vec2 value, float minimum, Vec2 current) {
    // One bad part refuses the whole vector; x is never accepted without y.
    if (IsAcceptable(value.x, minimum) && IsAcceptable(value.y, minimum)) {
        return true;
    }
    log::Error("{} {} ({}, {}) is not valid: each part must be {}; keeping ({}, {})", owner, field, value.x,
               value.y, Requirement(minimum), current.x, current.y);
    return false;
}

}  // namespace engine
