#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "game/presentation/touch_handlers.h"

namespace sarvoli::app {

// A world object that the touch-to-mouse converter moves and scales: it follows a dragging finger and
// grows or shrinks with a two-finger pinch. On the desktop, where a mouse has one finger, the wheel
// scales it too.
class GalleryPinchToy : public engine::Component,
                        public IMouseDownHandler,
                        public IMouseDragHandler,
                        public IMouseUpHandler,
                        public IPinchStartHandler,
                        public IPinchHandler,
                        public IPinchEndHandler {
  public:
    static constexpr float kMinScale = 0.4f;
    static constexpr float kMaxScale = 3.0f;
    static constexpr float kWheelStep = 1.15f;  // scale factor of one wheel notch

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override {}
    void OnPinchStart() override;
    void OnPinch(float rate) override;
    void OnPinchEnd() override {}

  protected:
    void Update() override;

  private:
    void ScaleTo(float scale);

    engine::Vec2 grabOffset_;  // from the finger to the object's centre, metres
    float pinchStartScale_ = 1;
};

}  // namespace sarvoli::app
