#pragma once

#include <string_view>

#include "engine/core/vec2.h"

namespace engine {

// Whether `value` may be stored in `field` of a physics component named `owner`: finite and at least
// `minimum`. Otherwise logs an error naming the field and the value and that `current` is kept.
bool AcceptSetting(std::string_view owner, std::string_view field, float value, float minimum, float current);
// The same check for both components of a vector.
bool AcceptSetting(std::string_view owner, std::string_view field, Vec2 value, float minimum, Vec2 current);

}  // namespace engine
