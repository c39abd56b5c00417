/*
 * Turns each axis's fit mode into a size for the element. Fit applies the size that the static
 * FittedSize reports, so a layout group asking for it ahead of time gets its answer by the same
 * rule.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"

namespace engine {

std::optional<float> ContentSizeFitter::FittedSize(const GameObject& object, int axis) {
    const auto* fitter = object.GetComponent<ContentSizeFitter>();
    if (!fitter || !fitter->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    switch (fitter->ModeOn(axis)) {
        case FitMode::MinSize:
            return LayoutUtility::MinSize(object, axis);
        case FitMode::PreferredSize:
            return LayoutUtility::PreferredSize(object, axis);
        case FitMode::Unconstrained:
            break;
    }
    return std::nullopt;
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    RectTransform* rect = UiParts::Of(gameObject()).rectTransform;
    if (!rect || mode == FitMode::Unconstrained) {
        return;
    }
    // The dereference relies on this fitter being enabled and being the one GetComponent finds,
    // because FittedSize returns nothing for a disabled fitter. Unconstrained has already been
    // ruled out above.
    rect->SetSizeWithCurrentAnchors(axis, *FittedSize(gameObject(), axis));
}

void ContentSizeFitter::HashSettings(LayoutHash& hash) const {
    hash.Add(static_cast<int>(horizontalFit));
    hash.Add(static_cast<int>(verticalFit));
}

}  // namespace engine
