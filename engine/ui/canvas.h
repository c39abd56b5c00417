#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine {

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // laid out against the screen, drawn over the world
    WorldSpace,          // a rectangle in the world (bars above characters), seen through the main camera
};

enum class CanvasScaleMode {
    ScaleWithScreenSize,  // the reference resolution is scaled to the screen (see matchWidthOrHeight)
    ConstantPixelSize,    // one canvas unit is `constantScaleFactor` pixels whatever the screen
};

// The root of an interface tree. The UiSystem draws every active canvas of the loaded scenes after the
// world sprites: world-space canvases first, then screen-space ones by ascending `sortOrder` (equal orders
// in the order the canvases were created, which is scene order for scene builders), each canvas's elements in
// hierarchy order. The same order decides which element is on top for fingers.
//
// A screen-space canvas is laid out at the 1280 × 720 reference resolution scaled to the screen. The scale
// factor blends the width ratio and the height ratio geometrically: factor = (w / 1280)^(1 − m) ×
// (h / 720)^m with m = `matchWidthOrHeight`. The default m = 1 matches the height: the canvas is always 720
// units tall and wider or narrower screens gain or lose width, which anchors absorb; 0.5 splits the
// difference between both axes.
//
// A world-space canvas's rectangle is its RectTransform's `sizeDelta` about its pivot, placed at the
// object's world position, rotated and scaled by its Transform (a scale of 0.01 makes 100 canvas units one
// metre).
//
// A Canvas below another canvas is an ordinary element of the outer one (its sort order is not used), but
// disabling its component hides its subtree.
class Canvas : public Component {
  public:
    static constexpr Vec2 kReferenceResolution{1280, 720};

    Canvas();

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 1;   // 0 = match width, 1 = match height
    float constantScaleFactor = 1;  // pixels per canvas unit with ConstantPixelSize
    int sortOrder = 0;              // higher sort orders are drawn later (on top)

    // Screen pixels per canvas unit of a screen-space canvas.
    float ScaleFactorFor(Vec2 screenSize) const;
    float ScaleFactor() const;
    // The canvas's size in canvas units on the current screen.
    Vec2 Size() const;

    static float ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);

    // Increases with every canvas created: the tie-break between equal sort orders.
    std::uint64_t CreationIndex() const { return creationIndex_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::uint64_t lastCreationIndex_ = 0;
    std::uint64_t creationIndex_;
};

}  // namespace engine
