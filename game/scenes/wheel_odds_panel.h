#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/assets/game_assets.h"

namespace sarvoli {

// The bonus stage's published odds: for each segment its prize, its share of the wheel and the share of
// spins that stopped on it when the shipped wheel was measured, with the 95 % interval, the number of
// spins and the command that measured them. Starts hidden; returns the panel to show.
engine::GameObject* BuildWheelOddsPanel(engine::Scene& scene, const GameAssets& assets);

}  // namespace sarvoli
