#pragma once

namespace engine {

// Something that tells layout how big its element wants to be: texts and layout groups. Sizes are canvas
// units; a negative value means "no opinion". Layout asks for widths (children before parents) before
// heights, so a wrapped text knows its width when it is asked for its height.
class ILayoutInput {
  public:
    virtual ~ILayoutInput() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among the inputs of one object the highest priority with an opinion wins; equal priorities take the
    // largest value.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
