/*
 * Turns a hierarchy of interface objects into placed nodes, each holding a rectangle, a map to the
 * screen and state handed down from above: alpha, input flags and clip. RootNode makes the first
 * node and ChildNode derives each further one from its parent's, so placement runs from the root
 * down. The drawing walk, the hit search and the placing of a single element share these two steps
 * and therefore agree.
 */
#include "engine/ui/ui_tree.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_parts.h"

namespace engine {

namespace {

// Screen-space root: canvas units scaled by `scale`, y flipped, the canvas's bottom-left corner at the
// screen's bottom-left corner.
UiNode ScreenSpaceRoot(const GameObject& root, Vec2 screenSize, float scale, Vec2 pivot) {
    UiNode node;
    // In canvas units: a 1920×1080 screen at scale 2 gives 960×540. A scale of zero or below gives
    // an empty rectangle.
    const Vec2 size = scale > 0 ? screenSize / scale : Vec2{};
    node.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // With that size and a centred pivot the translation is (960, 540), so the bottom-left corner
    // (-480, -270) lands on (0, 1080): screen y grows downwards.
    node.toScreen = {scale, 0, 0, -scale, pivot.x * size.x * scale, screenSize.y - pivot.y * size.y * scale};
    node.object = &root;
    return node;
}

// World-space root: the canvas's rectangle is its `sizeDelta` about its pivot, placed at the object's world
// position with its rotation and scale (canvas units → metres), seen through the camera.
UiNode WorldSpaceRoot(const GameObject& root, const RectTransform* rect, const ScreenProjection& projection) {
    UiNode node;
    const Vec2 size = rect ? rect->SizeDelta() : Vec2{};
    const Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f, 0.5f};
    node.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Transform& transform = root.transform();
    // Three points fix an affine map, so parallel edges stay parallel on screen and perspective
    // within the canvas is not reproduced.
    node.toScreen = Affine2::FromImages(projection.WorldToScreen(transform.TransformPoint({0, 0})),
                                        projection.WorldToScreen(transform.TransformPoint({1, 0})),
                                        projection.WorldToScreen(transform.TransformPoint({0, 1})));
    node.object = &root;
    return node;
}

}  // namespace

// Entered is asked about children only, so the canvas's own object is visited whatever its state.
void UiTree::Walk(Canvas& canvas, const ScreenProjection& projection, const Visitor& visit) {
    Visit(RootNode(canvas.gameObject(), projection), visit);
}

bool UiTree::Entered(const GameObject& child) {
    if (!child.ActiveInHierarchy()) {
        return false;
    }
    const Canvas* nested = UiParts::Of(child).canvas;
    return !nested || nested->Enabled();
}

void UiTree::Visit(const UiNode& node, const Visitor& visit) {
    visit(node);
    for (const auto& child : node.object->Children()) {
        if (Entered(*child)) {
            Visit(ChildNode(node, *child), visit);
        }
    }
}

const GameObject* UiTree::FindTopmost(Canvas& canvas, const ScreenProjection& projection, Vec2 screenPoint,
                                      const std::function<bool(const UiNode&)>& accept) {
    return FindTopmostFrom(RootNode(canvas.gameObject(), projection), screenPoint, accept);
}

// Tries descendants before the node itself, the reverse of Visit's order. Only the clip is tested
// here, not the node's rectangle, so `accept` must decide whether the element covers the point.
const GameObject* UiTree::FindTopmostFrom(const UiNode& node, Vec2 screenPoint,
                                          const std::function<bool(const UiNode&)>& accept) {
    // Clips only narrow and a blocking canvas group blocks everything below it, so neither a node nor its
    // descendants can take the point then.
    if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(screenPoint.x, screenPoint.y))) {
        return nullptr;
    }
    // Children are drawn after their parent, later siblings after earlier ones.
    const auto& children = node.object->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Entered(**child)) {
            if (const GameObject* found = FindTopmostFrom(ChildNode(node, **child), screenPoint, accept)) {
                return found;
            }
        }
    }
    return accept(node) ? node.object : nullptr;
}

UiNode UiTree::RootNode(const GameObject& root, const ScreenProjection& projection) {
    const UiParts& parts = UiParts::Of(root);
    Canvas* canvas = parts.canvas;
    const RectTransform* rect = parts.rectTransform;
    const Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f, 0.5f};
    UiNode node;
    if (canvas && canvas->renderMode == CanvasRenderMode::WorldSpace) {
        node = WorldSpaceRoot(root, rect, projection);
    } else {
        const float scale =
            canvas ? canvas->ScaleFactorFor(projection.screenSize)
                   : Canvas::ScaleFactorFor(projection.screenSize, Canvas::kReferenceResolution, 1);
        node = ScreenSpaceRoot(root, projection.screenSize, scale, pivot);
    }
    node.canvas = canvas;
    // ChildNode copies this and `canvas` down unchanged, so neither reflects a scaled element or a
    // nested Canvas further below.
    node.canvasScale = node.VerticalScale();
    node.rectTransform = parts.rectTransform;
    InheritFromComponents(node, parts);
    return node;
}

// Starts from a copy of the parent's node, so whatever is not overwritten is inherited. Without a
// RectTransform the child keeps the parent's rectangle and map, and its own transform is ignored.
UiNode UiTree::ChildNode(const UiNode& parent, const GameObject& child) {
    UiNode node = parent;
    node.object = &child;
    const UiParts& parts = UiParts::Of(child);
    node.rectTransform = parts.rectTransform;
    if (node.rectTransform) {
        const Transform& transform = child.transform();
        node.rect = node.rectTransform->RectIn(parent.rect);
        node.toScreen = parent.toScreen *
                        Affine2::TranslationRotationScale(node.rectTransform->PivotPositionIn(parent.rect),
                                                          transform.LocalRotation(), transform.LocalScale());
    }
    InheritFromComponents(node, parts);
    return node;
}

void UiTree::InheritFromComponents(UiNode& node, const UiParts& parts) {
    // Groups combine downwards: alpha 0.5 inside alpha 0.5 gives 0.25, and a flag once false stays
    // false for the subtree.
    if (const CanvasGroup* group = parts.canvasGroup; group && group->IsActiveAndEnabled()) {
        node.alpha *= group->Alpha();
        node.interactable = node.interactable && group->interactable;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    // The scroll rect only names its viewport; clipping starts when that object is reached, so the
    // viewport's siblings stay unclipped. This runs before the comparison below so that a scroll
    // rect can be its own viewport.
    if (const ScrollRect* scroll = parts.scrollRect; scroll && scroll->IsActiveAndEnabled()) {
        node.pendingViewport = &scroll->ViewportObject();
    }
    if (node.object == node.pendingViewport) {
        const ScreenRect viewport = node.ScreenBounds();
        node.clip = node.clip ? Intersect(*node.clip, viewport) : viewport;
        node.pendingViewport = nullptr;
    }
}

// Repeats a walk's steps down to one object without asking Entered, so inactive objects are placed
// too. For C under B under canvas A the chain is C, B, A, read backwards.
UiNode UiTree::NodeOf(const GameObject& object, const ScreenProjection& projection) {
    std::vector<const GameObject*> chain;  // from the object up to the root it is placed against
    const Canvas* root = RootCanvasOf(object);
    for (const GameObject* current = &object; current; current = current->Parent()) {
        chain.push_back(current);
        if (root && current == &root->gameObject()) {
            break;
        }
    }
    UiNode node = RootNode(*chain.back(), projection);
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        node = ChildNode(node, **it);
    }
    return node;
}

// Climbs on after a hit, so a higher canvas replaces a nested one, enabled or not.
Canvas* UiTree::RootCanvasOf(const GameObject& object) {
    Canvas* outermost = nullptr;
    for (const GameObject* current = &object; current; current = current->Parent()) {
        if (Canvas* canvas = UiParts::Of(*current).canvas) {
            outermost = canvas;
        }
    }
    return outermost;
}

bool UiTree::CanvasesEnabled(const GameObject& object) {
    for (const GameObject* current = &object; current; current = current->Parent()) {
        if (const Canvas* canvas = UiParts::Of(*current).canvas; canvas && !canvas->Enabled()) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
