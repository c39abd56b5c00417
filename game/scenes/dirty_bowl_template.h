#pragma once

#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "game/assets/bowl_clean_assets.h"

namespace sarvoli {

// The bowl-cleaning game's dirty bowl: the bowl (the drawn `bowl`), the dirt over it (its alpha is the dirt
// left), a world-space "Canvas" below it with the clean bar, a bubble emitter, the rubbing sound and the
// TouchClean that ties them together.
engine::Template MakeDirtyBowlTemplate(const BowlCleanAssets& assets, engine::Sprite bowl);

}  // namespace sarvoli
