/*
 * Reduces the layout inputs on one object to a single number for a size kind and axis. The public
 * calls choose a Property and go through LayoutProperty, which filters and ranks the inputs, while
 * ValueOf picks the matching getter.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/ui_parts.h"

namespace engine {

namespace {

enum class Property { Min, Preferred, Flexible };

float ValueOf(const ILayoutInput& input, Property property, int axis) {
    switch (property) {
        case Property::Min:
            return axis == 0 ? input.MinWidth() : input.MinHeight();
        case Property::Preferred:
            return axis == 0 ? input.PreferredWidth() : input.PreferredHeight();
        case Property::Flexible:
            break;
    }
    return axis == 0 ? input.FlexibleWidth() : input.FlexibleHeight();
}

// A negative value means the input has no opinion, so it is passed over before its priority
// counts. Among the rest the highest priority wins and equal priorities take the larger value: 30
// and 50 at priority 0 give 50, but adding 20 at priority 1 gives 20.
float LayoutProperty(const GameObject& object, Property property, int axis) {
    float best = 0;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& [component, input] : UiParts::Of(object).layoutInputs) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        const float value = ValueOf(*input, property, axis);
        if (value < 0) {
            continue;
        }
        const int priority = input->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::MinSize(const GameObject& object, int axis) {
    return LayoutProperty(object, Property::Min, axis);
}

float LayoutUtility::PreferredSize(const GameObject& object, int axis) {
    // A min of 80 with a preferred of 50 gives 80.
    return std::max(MinSize(object, axis), LayoutProperty(object, Property::Preferred, axis));
}

float LayoutUtility::FlexibleSize(const GameObject& object, int axis) {
    return LayoutProperty(object, Property::Flexible, axis);
}

}  // namespace engine
