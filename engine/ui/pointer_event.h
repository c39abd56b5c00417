#pragma once

#include "engine/core/vec2.h"

namespace engine {

// One finger as the interface sees it, in screen pixels (origin top left, y down).
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;  // where the finger went down
    Vec2 delta;          // movement since the previous event of this finger
};

}  // namespace engine
