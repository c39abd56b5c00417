/*
 * Turns an element's local rectangle into screen geometry for drawing and hit tests. Everything
 * goes through the node's toScreen transform, so rotation, scale and mirroring inherited from
 * parents are included. Bounds are upright boxes around the corners, while Contains goes the other
 * way and tests the point in the element's own space.
 */
#include "engine/ui/ui_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::array<Vec2, 4> UiNode::ScreenCorners() const {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {ScreenPoint(min), ScreenPoint({min.x, max.y}), ScreenPoint(max), ScreenPoint({max.x, min.y})};
}

// The box covers a turned element completely and is then larger than it: a 100 × 100 pixel square
// at 45 degrees has bounds about 141 pixels wide.
ScreenRect UiNode::ScreenBounds() const {
    const auto corners = ScreenCorners();
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<ScreenRect> UiNode::VisibleBounds() const {
    const ScreenRect bounds = clip ? Intersect(ScreenBounds(), *clip) : ScreenBounds();
    // Also catches elements without area and those that merely touch the clip's edge.
    if (bounds.w <= 0 || bounds.h <= 0) {
        return std::nullopt;
    }
    return bounds;
}

bool UiNode::Contains(Vec2 screen) const {
    if (clip && !clip->Contains(screen.x, screen.y)) {
        return false;
    }
    // An element scaled to zero on an axis has no inverse transform, so LocalPoint must not be
    // reached.
    if (toScreen.Determinant() == 0) {
        return false;
    }
    return rect.Contains(LocalPoint(screen));
}

void UiNode::Place(DrawCommand& command) const {
    const Vec2 lengths = toScreen.AxisLengths();
    command.centre = ScreenPoint(rect.Centre());
    command.size = {rect.width * lengths.x, rect.height * lengths.y};
    // Screen pixels run y down, so an unmirrored element has a negative determinant; a positive one means
    // an odd number of negative scales, drawn as a left-right mirror of the element's x axis.
    const bool mirrored = toScreen.Determinant() > 0;
    // Mirroring is taken out of the x axis before the angle is measured, since flipX puts it back.
    // An element flipped only vertically has a = 1, b = 0 and a positive determinant; its axis
    // becomes -1, so it is drawn turned by 180 degrees and flipped left to right, which is the
    // same picture.
    const float axisX = mirrored ? -toScreen.a : toScreen.a;
    const float axisY = mirrored ? -toScreen.b : toScreen.b;
    command.rotation = static_cast<float>(std::atan2(-axisY, axisX) * 180.0 / std::numbers::pi);
    command.flipX = mirrored;
    command.clip = clip;
    command.pictureScale = OwnScale();
}

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    // Without the lower limit of 0, separate rectangles would get a negative size: spans 0..10 and
    // 30..40 give left 30 and right 10.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace engine
