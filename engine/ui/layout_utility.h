#pragma once

namespace engine {

class GameObject;

// Reads an element's layout sizes from the enabled ILayoutInput components on its object (see
// ILayoutInput for how several combine). Axis 0 is horizontal, 1 vertical; sizes in canvas units. An
// element with no input has min, preferred and flexible sizes of 0.
class LayoutUtility {
  public:
    static float MinSize(const GameObject& object, int axis);
    // Never below the min size.
    static float PreferredSize(const GameObject& object, int axis);
    static float FlexibleSize(const GameObject& object, int axis);
};

}  // namespace engine
