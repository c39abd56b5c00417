/*
 * Stores a group's alpha, limited to [0, 1] by Clamp01.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/ui_math.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
}

}  // namespace engine
