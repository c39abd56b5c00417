#pragma once

#include "engine/core/vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. Positions in screen pixels, origin at the top left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The finger layer's view of a touch: where it is, where it was last frame and where it went down.
struct Finger {
    int index = 0;
    Vec2 screenPosition;
    Vec2 lastScreenPosition;
    Vec2 startScreenPosition;
    double age = 0;  // unscaled seconds since it went down
    bool up = false;

    Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

}  // namespace engine
