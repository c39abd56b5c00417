#pragma once

#include "engine/ui/pointer_event.h"

namespace engine {

// A control that follows a finger: scroll views and sliders. The nearest drag handler at or above the
// element a finger went down on receives the drag. Handlers that use the drag threshold start only once the
// finger has moved that far (so a tap on a button inside a scroll view still clicks); the press on the
// button is then cancelled.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;

    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEvent& pointer) = 0;
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent& pointer) = 0;
};

}  // namespace engine
