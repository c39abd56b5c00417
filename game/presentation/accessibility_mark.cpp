/*
 * Reads the stored choice on each enabling, so a later change shows only when the object is
 * enabled again.
 */
#include "game/presentation/accessibility_mark.h"

#include "engine/core/world.h"
#include "game/core/shown.h"

namespace sarvoli {

void AccessibilityMark::OnEnable() {
    Show(mark_, Accessibility::Read(world().application().Settings()).*choice_);
}

}  // namespace sarvoli
