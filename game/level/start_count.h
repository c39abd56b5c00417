#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace sarvoli {

class GameStates;

// On the result screen: lets the level's result count begin once the screen has finished appearing.
class StartCount : public engine::Component {
  public:
    explicit StartCount(GameStates* gameStateScript = nullptr);

    engine::WeakRef<GameStates> gameStateScript;

    void StartCounting();
};

}  // namespace sarvoli
