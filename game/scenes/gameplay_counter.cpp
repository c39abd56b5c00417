#include "game/scenes/gameplay_parts.h"

namespace sarvoli {

void BuildGameplayCounter(GameplayParts& /*parts*/) {}

}  // namespace sarvoli
