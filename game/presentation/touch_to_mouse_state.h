#pragma once

namespace sarvoli {

// Where the touch-to-mouse converter stands between frames.
enum class TouchToMouseState {
    Down = 0,      // a finger went down on an object
    Drag = 1,      // the finger moves the object it went down on
    Up = 2,        // no finger holds anything
    Pinching = 3,  // two fingers pinch an object
    PinchEnd = 4,  // the pinch is over; nothing happens until every finger is up
};

}  // namespace sarvoli
