#pragma once

#include <array>
#include <optional>

#include "engine/core/description.h"
#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/ui/affine2.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// One element of a canvas as placed for the current screen: its rectangle, how its space maps to screen
// pixels, and what it inherits from above (clipping, canvas-group alpha and switches).
struct UiNode {
    const GameObject* object = nullptr;
    RectTransform* rectTransform = nullptr;       // nullptr: a plain object, which fills its parent
    Canvas* canvas = nullptr;                     // the root canvas; nullptr outside any canvas
    UiRect rect;                                  // own space, canvas units, origin at the pivot
    Affine2 toScreen;                             // own space → screen pixels
    std::optional<ScreenRect> clip;               // from an enclosing scroll view's viewport
    float alpha = 1;                              // product of the enclosing canvas groups' alphas
    bool interactable = true;                     // every enclosing canvas group lets controls work
    bool blocksRaycasts = true;                   // every enclosing canvas group lets fingers hit
    const GameObject* pendingViewport = nullptr;  // a scroll view's viewport further down, to clip at
    float canvasScale = 1;                        // the root's VerticalScale: what the canvas itself scales

    Vec2 ScreenPoint(Vec2 local) const { return toScreen.Apply(local); }
    Vec2 LocalPoint(Vec2 screen) const { return toScreen.Inverse().Apply(screen); }
    // Bottom-left, top-left, top-right, bottom-right of the rectangle, in screen pixels.
    std::array<Vec2, 4> ScreenCorners() const;
    ScreenRect ScreenBounds() const;
    // The bounds cut to the clip; nullopt when nothing of the element is visible.
    std::optional<ScreenRect> VisibleBounds() const;
    // Whether a screen point falls on the element (inside its rectangle and its clip).
    bool Contains(Vec2 screen) const;
    // Sets a draw command's centre, size, rotation, mirroring, clip and picture scale from this node's
    // rectangle.
    void Place(DrawCommand& command) const;
    // The font scale: screen pixels per canvas unit along the element's vertical axis.
    float VerticalScale() const { return toScreen.AxisLengths().y; }
    // The part of VerticalScale that the element and its parents add to the canvas's (1 at rest).
    float OwnScale() const { return canvasScale > 0 ? VerticalScale() / canvasScale : 1; }
};

// The overlap of two screen rectangles; an empty one (zero size) when they do not overlap.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);

}  // namespace engine
