/*
 * Places and fades the pieces from the time since the object was enabled, so no frame depends on
 * the one before.
 */
#include "game/presentation/burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace sarvoli {

void Burst::OnEnable() {
    shownAt_ = world().time().time;
    // Resets the pieces at once, so the end of the last burst does not show.
    Update();
}

void Burst::Update() {
    const float t =
        seconds > 0 ? std::clamp(static_cast<float>((world().time().time - shownAt_) / seconds), 0.0f, 1.0f)
                    : 1;
    // Eases out: the pieces leave fast and slow down as they fade.
    const float out = still ? 0 : radius * (1 - (1 - t) * (1 - t));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Four pieces leave at 0, 90, 180 and 270 degrees; halfway through, each has covered 75%
        // of the radius.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(pieces.size());
        engine::SpriteRenderer& piece = *pieces[i];
        piece.gameObject().transform().SetLocalPosition({out * std::cos(angle), out * std::sin(angle)});
        piece.color.a = 1 - t;
    }
}

}  // namespace sarvoli
