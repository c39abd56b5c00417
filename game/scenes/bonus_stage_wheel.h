#pragma once

#include "engine/core/scene.h"
#include "engine/core/vec2.h"
#include "game/assets/wheel_assets.h"

namespace sarvoli {

class WheelOfFortune;

// The bonus wheel as the bonus stage shows it, centred at `centre` (world metres): a body that turns
// about its centre, its segments (each a picture, a prize label and a collider tagged "WheelBonus"), and
// the pointer above it that reports to it. The designer's odds command spins this same wheel.
WheelOfFortune* BuildWheelOfFortune(engine::Scene& scene, const WheelAssets& wheel, engine::Vec2 centre);

}  // namespace sarvoli
