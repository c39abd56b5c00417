#pragma once

#include <functional>

#include "engine/render/screen_projection.h"
#include "engine/ui/ui_node.h"

namespace engine {

class Canvas;
class GameObject;
struct UiParts;

// Places the elements of canvases for a screen. The walk goes in drawing order (parents before children,
// siblings in order) over objects active in the hierarchy; a nested Canvas whose component is disabled
// hides its subtree. Single elements are placed by walking up to their canvas first.
class UiTree {
  public:
    using Visitor = std::function<void(const UiNode&)>;

    // Visits `canvas`'s object and every active element below it.
    static void Walk(Canvas& canvas, const ScreenProjection& projection, const Visitor& visit);
    // The element drawn last (on top) among those that let `screenPoint` through to them (not clipped
    // away, every canvas group above letting fingers hit) and that `accept` takes, or nullptr. Searches
    // from the top down and stops at the first one, leaving out whole clipped or blocked subtrees.
    static const GameObject* FindTopmost(Canvas& canvas, const ScreenProjection& projection, Vec2 screenPoint,
                                         const std::function<bool(const UiNode&)>& accept);

    // An element placed against the live hierarchy. Outside any canvas the topmost ancestor stands in for a
    // screen-space canvas with the default settings, so the helpers of a stray element still answer.
    static UiNode NodeOf(const GameObject& object, const ScreenProjection& projection);
    // The outermost Canvas among the object and its ancestors, or nullptr.
    static Canvas* RootCanvasOf(const GameObject& object);
    // Whether every Canvas from the object up is enabled (an element of a disabled canvas is not shown).
    static bool CanvasesEnabled(const GameObject& object);

    static UiNode RootNode(const GameObject& root, const ScreenProjection& projection);
    static UiNode ChildNode(const UiNode& parent, const GameObject& child);

  private:
    static void Visit(const UiNode& node, const Visitor& visit);
    static const GameObject* FindTopmostFrom(const UiNode& node, Vec2 screenPoint,
                                             const std::function<bool(const UiNode&)>& accept);
    // The children a walk enters: active, and not under a Canvas component that is disabled.
    static bool Entered(const GameObject& child);
    static void InheritFromComponents(UiNode& node, const UiParts& parts);
};

}  // namespace engine
