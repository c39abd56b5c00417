#pragma once

#include <string>

#include "engine/ui/ui_node.h"

namespace engine {

class GameObject;

// What the screen checks (texts that do not fit, controls and pictures that overlap) measure with.

// A pixel of overlap or overhang is rounding, not a fault.
inline constexpr float kLayoutSlack = 1;

// Whether the two rectangles share more than the slack in both directions.
bool OverlapsBeyondSlack(const ScreenRect& a, const ScreenRect& b);

// The screen rectangle that holds `rect`, given in `node`'s own frame, however the node is turned.
ScreenRect ScreenBoundsOf(const UiNode& node, const UiRect& rect);

// The object's names from the root down, "A/B/C"; "?" for none.
std::string ObjectPathText(const GameObject* object);

// "[x, y, w, h]" in whole pixels.
std::string FormatScreenRect(const ScreenRect& rect);

}  // namespace engine
