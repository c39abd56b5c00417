#pragma once

namespace sarvoli {

// The messages the touch-to-mouse converter sends to the scene object under the finger. Each message
// reaches every component of that object that implements its handler; an object without one ignores it.

class IMouseDownHandler {
  public:
    virtual ~IMouseDownHandler() = default;
    virtual void OnMouseDown() = 0;
};

class IMouseDragHandler {
  public:
    virtual ~IMouseDragHandler() = default;
    virtual void OnMouseDrag() = 0;
};

class IMouseUpHandler {
  public:
    virtual ~IMouseUpHandler() = default;
    virtual void OnMouseUp() = 0;
};

class IPinchStartHandler {
  public:
    virtual ~IPinchStartHandler() = default;
    virtual void OnPinchStart() = 0;
};

class IPinchHandler {
  public:
    virtual ~IPinchHandler() = default;
    // `rate`: the fingers' distance now over their distance when the pinch started.
    virtual void OnPinch(float rate) = 0;
};

class IPinchEndHandler {
  public:
    virtual ~IPinchEndHandler() = default;
    virtual void OnPinchEnd() = 0;
};

}  // namespace sarvoli
