#include "game/scenes/gameplay_parts.h"

namespace sarvoli {

void BuildGameplayHud(GameplayParts& /*parts*/) {}

}  // namespace sarvoli
