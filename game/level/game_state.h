#pragma once

namespace sarvoli {

// The stages of one level: the count-down, serving, and the result screen.
enum class GameState { START = 0, GAMEPLAY = 1, END = 2 };

}  // namespace sarvoli
