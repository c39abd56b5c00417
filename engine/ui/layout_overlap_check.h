#pragma once

#include <string>
#include <vector>

#include "engine/core/description.h"

namespace engine {

class GameObject;
class World;

enum class LayoutOverlapKind {
    Controls,       // two controls a finger can reach share screen space: a tap may land on the wrong one
    TextOnPicture,  // a text's lines cover a picture (an emoji, an image or drawn art) beside it
};

// Two things on the screen that should stand apart and do not.
struct LayoutOverlap {
    LayoutOverlapKind kind = LayoutOverlapKind::Controls;
    const GameObject* first = nullptr;  // a control, or the text
    const GameObject* second = nullptr;
    ScreenRect firstBox;
    ScreenRect secondBox;
};

// Finds them on the active canvases, from the layout's own rectangles (not from pixels). A control counts
// when a finger on its centre would reach it, so the controls under a panel that covers the screen do not
// meet the panel's own. A control and a control inside it are one thing, not two. A text is checked
// against the pictures on its siblings and on their children; the picture its own parent shows behind it
// is its background. A pixel of slack on every side absorbs rounding.
std::vector<LayoutOverlap> FindLayoutOverlaps(World& world);

// "Canvas/Row/Buttons/A [x, y, w, h] overlaps the control Canvas/Row/Buttons/B [x, y, w, h]" and the like.
std::string DescribeLayoutOverlap(const LayoutOverlap& overlap);

}  // namespace engine
