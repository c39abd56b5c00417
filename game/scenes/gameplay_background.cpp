#include "game/scenes/gameplay_parts.h"

namespace sarvoli {

void BuildGameplayBackground(GameplayParts& /*parts*/) {}

}  // namespace sarvoli
