#pragma once

#include "engine/core/component.h"

namespace sarvoli {

// Marks an object as a bowl; it carries no behaviour of its own.
class BowlScript : public engine::Component {};

}  // namespace sarvoli
