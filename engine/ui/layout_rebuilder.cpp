/*
 * Runs a layout pass over a subtree. The active objects are first flattened into a list, parents
 * first; walking it backwards measures and walking it forwards places. Widths are finished for the
 * whole subtree before heights begin, and the UiSystem is told when the pass starts and ends.
 */
#include "engine/ui/layout_rebuilder.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The active objects of a subtree, parents before children, with their interface parts.
using LayoutOrder = std::vector<const UiParts*>;

// An inactive object ends the descent, so its whole branch is left out of the pass. The list holds
// pointers to the parts, which must stay in place until the pass is over.
void CollectActive(const GameObject& object, LayoutOrder& order) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    order.push_back(&UiParts::Of(object));
    for (const auto& child : object.Children()) {
        CollectActive(*child, order);
    }
}

template <class Interface, class Action>
void ForEachEnabled(const std::vector<UiParts::Implementer<Interface>>& implementers, Action action) {
    for (const auto& implementer : implementers) {
        if (implementer.component->IsActiveAndEnabled()) {
            action(*implementer.as);
        }
    }
}

// Children before parents.
template <class Action>
void GatherInputs(const LayoutOrder& order, Action action) {
    // Reversing a parents-first list puts every child before its parent: root, A, A1, B becomes B,
    // A1, A, root. A group can therefore add up totals its children have already worked out.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        ForEachEnabled((*it)->layoutInputs, action);
    }
}

// Parents before children; on one object the self-sizing controllers first, so a fitted group places its
// children inside its new size.
template <class Action>
void RunControllers(const LayoutOrder& order, Action action) {
    for (const UiParts* parts : order) {
        // Goes over the same controllers twice, picking the self-sizing ones in the first round,
        // so their order in the list does not matter between the two kinds.
        for (const bool sizesItself : {true, false}) {
            ForEachEnabled(parts->layoutControllers, [&](ILayoutController& controller) {
                if (controller.SizesItself() == sizesItself) {
                    action(controller);
                }
            });
        }
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root.gameObject());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    UiSystem::LayoutChanged(rect.gameObject());
}

void LayoutRebuilder::Rebuild(const GameObject& root) {
    LayoutOrder order;
    CollectActive(root, order);
    UiSystem& ui = root.world().Module<UiSystem>();
    ui.BeginLayoutPass();
    // The four steps depend on each other in this order. Placing widths uses the totals just
    // measured, and measuring heights can rely on final widths and on the child lists that groups
    // stored in the first step.
    GatherInputs(order, [](ILayoutInput& input) { input.CalculateLayoutInputHorizontal(); });
    RunControllers(order, [](ILayoutController& controller) { controller.SetLayoutHorizontal(); });
    GatherInputs(order, [](ILayoutInput& input) { input.CalculateLayoutInputVertical(); });
    RunControllers(order, [](ILayoutController& controller) { controller.SetLayoutVertical(); });
    ui.EndLayoutPass();
}

}  // namespace engine
