#pragma once

#include <optional>
#include <string>

namespace engine {

// Screen rectangle in pixels, origin at the top left.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// What a component shows about itself to tools (the automation driver's tree and get). Each component
// fills only the fields it knows.
struct Description {
    std::optional<std::string> text;
    std::optional<bool> interactable;
    std::optional<float> fill;
    std::optional<std::string> sprite;
    std::optional<ScreenRect> rect;
};

}  // namespace engine
