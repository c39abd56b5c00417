#include "game/level/start_count.h"

#include "game/level/game_states.h"

namespace sarvoli {

void StartCount::StartCounting() {
    if (gameStateScript) {
        gameStateScript->startCount = true;
    }
}

}  // namespace sarvoli
