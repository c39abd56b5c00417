#pragma once

#include <optional>

#include "engine/ui/layout_component.h"
#include "engine/ui/layout_controller.h"

namespace engine {

// Sizes its own element to the element's layout size on each axis it fits: the min or the preferred size
// reported by the element's texts or layout group (a label that grows with its text, a list
// that grows with its rows).
class ContentSizeFitter : public LayoutComponent, public ILayoutController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // The size an enabled fitter on `object` gives it on `axis` (0 horizontal, 1 vertical), if it fits that
    // axis. Layout groups that do not control their children's sizes read this rather than the child's
    // current size, which the child's fitter only sets later in the same pass.
    static std::optional<float> FittedSize(const GameObject& object, int axis);

    void SetLayoutHorizontal() override { Fit(0, horizontalFit); }
    void SetLayoutVertical() override { Fit(1, verticalFit); }
    bool SizesItself() const override { return true; }

  protected:
    void HashSettings(LayoutHash& hash) const override;

  private:
    FitMode ModeOn(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
    void Fit(int axis, FitMode mode);
};

}  // namespace engine
