#include "game/scenes/gameplay_parts.h"

namespace sarvoli {

void BuildGameplayCustomers(GameplayParts& /*parts*/) {}

}  // namespace sarvoli
