/*
 * Each time the object is enabled, walks its children in order and moves each shown one, apart
 * from the base and the tick, to the next cell; children left over once the cells run out keep
 * their position.
 */
#include "game/level/order_layout.h"

#include "engine/core/game_object.h"
#include "game/level/mirot_script.h"

namespace sarvoli {

void OrderLayout::OnEnable() {
    std::size_t next = 0;
    for (const auto& child : gameObject().Children()) {
        const std::string& name = child->Name();
        if (!child->ActiveSelf() || name == MirotScript::_mirotString ||
            name == MirotScript::_checkListString) {
            continue;
        }
        if (next < cells.size()) {
            child->transform().SetLocalPosition(cells[next++]);
        }
    }
}

}  // namespace sarvoli
