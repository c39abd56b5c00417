#pragma once

namespace engine {

// Something that sets sizes and positions during a layout pass: layout groups place their children, a
// ContentSizeFitter sizes its own element. Controllers run parents first, widths before heights; on one
// object the self-sizing ones run before the ones that place children.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool SizesItself() const { return false; }
};

}  // namespace engine
