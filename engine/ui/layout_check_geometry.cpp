/*
 * Turns node rectangles into upright screen boxes, compares such boxes with a small tolerance, and
 * formats boxes and object paths as text for the messages of the layout checks.
 */
#include "engine/ui/layout_check_geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"

namespace engine {

// Both sides must exceed the slack: a shared strip 300 wide and 1 high does not count, a patch 2
// by 2 does.
bool OverlapsBeyondSlack(const ScreenRect& a, const ScreenRect& b) {
    const ScreenRect both = Intersect(a, b);
    return both.w > kLayoutSlack && both.h > kLayoutSlack;
}

ScreenRect ScreenBoundsOf(const UiNode& node, const UiRect& rect) {
    const std::array<Vec2, 4> corners{
        node.ScreenPoint(rect.Min()), node.ScreenPoint({rect.x, rect.y + rect.height}),
        node.ScreenPoint(rect.Max()), node.ScreenPoint({rect.x + rect.width, rect.y})};
    // Starts from a real corner, not from zero, which would stretch the box to the screen's
    // origin. A turned node can have any corner outermost, so all four are compared.
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vec2 corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

std::string ObjectPathText(const GameObject* object) {
    if (!object) {
        return "?";
    }
    std::string path = object->Name();
    for (const GameObject* up = object->Parent(); up; up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

std::string FormatScreenRect(const ScreenRect& rect) {
    return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", rect.x, rect.y, rect.w, rect.h);
}

}  // namespace engine
