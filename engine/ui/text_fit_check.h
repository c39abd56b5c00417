#pragma once

#include <string>
#include <vector>

#include "engine/core/description.h"

namespace engine {

class GameObject;
class World;

// A text that does not fit where it is laid out: its box (the lines as drawn) runs out of its room, or
// covers the box of a text on a sibling element.
struct TextFitProblem {
    const GameObject* text = nullptr;
    const GameObject* other = nullptr;  // whose rectangle it runs out of, or the sibling text it covers
    bool overlap = false;               // false: runs out of its room
    ScreenRect box;                     // the text's box in screen pixels
    ScreenRect otherBox;                // the room's rectangle or the sibling text's box
};

// Finds the problems of every shown, non-empty text on the active canvases, from the layout's own
// rectangles (not from pixels): a text's box must lie inside its parent's rectangle (inside its own, for
// a text whose rectangle is placed outside its parent's), and the boxes of two texts with the same parent
// must not overlap. A pixel of slack on every side absorbs rounding.
std::vector<TextFitProblem> FindTextFitProblems(World& world);

// "Canvas/Panel/Label: its box [x, y, w, h] runs out of Panel [x, y, w, h]" and the like.
std::string DescribeTextFitProblem(const TextFitProblem& problem);

}  // namespace engine
