/*
 * Rebuilds layouts from the inside out: the direct children first and the root last, because the
 * root is measured from its children's new sizes. Deeper descendants get no call of their own
 * here.
 */
#include "game/core/extensions.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace sarvoli::Extensions {

void RefreshLayoutGroup(engine::RectTransform& root) {
    for (const auto& child : root.gameObject().Children()) {
        if (auto* rect = child->GetComponent<engine::RectTransform>()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

}  // namespace sarvoli::Extensions
