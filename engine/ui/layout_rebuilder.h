#pragma once

namespace engine {

class GameObject;
class RectTransform;

// Runs layout passes. A pass over a subtree gathers the widths children first, sets them parents first,
// then does the same for the heights, so nested groups, fitters and wrapped texts settle in one pass.
class LayoutRebuilder {
  public:
    // Lays out `root` and everything below it now, so code that changed a text can read the new sizes in
    // the same frame.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Asks for a pass before the next drawing (layout also notices most changes on its own).
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void Rebuild(const GameObject& root);
};

}  // namespace engine
