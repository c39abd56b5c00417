#pragma once

#include "engine/ui/layout_component.h"
#include "engine/ui/layout_input.h"

namespace engine {

// Overrides the layout sizes of its element (canvas units; −1 leaves a size to the other components), or
// takes the element out of its parent's layout group altogether.
class LayoutElement : public LayoutComponent, public ILayoutInput {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

  protected:
    void HashSettings(LayoutHash& hash) const override;
};

}  // namespace engine
