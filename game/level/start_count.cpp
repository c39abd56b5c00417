#include "game/level/start_count.h"

#include "game/level/game_states.h"

namespace sarvoli {

// Out of line: a weak reference needs the whole class to take its target's token.
StartCount::StartCount(GameStates* gameStateScript) : gameStateScript(gameStateScript) {}

void StartCount::StartCounting() {
    if (gameStateScript) {
        gameStateScript->startCount = true;
    }
}

}  // namespace sarvoli
