/*
 * On waking, takes the checked percentage from the application's settings and applies it to its
 * own world.
 */
#include "game/core/text_size_at_start.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "game/core/text_size.h"

namespace sarvoli {

void TextSizeAtStart::Awake() {
    TextSize::Apply(world(), TextSize::Read(world().application().Settings()));
}

}  // namespace sarvoli
