/*
 * Drives scale and height from the time since the object was last enabled, and keeps writing both
 * after the motion ends.
 */
#include "game/presentation/pop_in.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/ease.h"

namespace sarvoli {

void PopIn::Awake() {
    // Taken once, so repeated showings do not add up: from 1.0 with a rise of 0.25, each ends at
    // 1.25.
    restY_ = gameObject().transform().LocalPosition().y;
}

void PopIn::OnEnable() {
    shownAt_ = world().time().time;
    // Applies the starting scale at once, so the object is not seen at its previous size.
    Update();
}

void PopIn::Update() {
    const float t =
        still || seconds <= 0
            ? 1
            : std::clamp(static_cast<float>((world().time().time - shownAt_) / seconds), 0.0f, 1.0f);
    const float scale = engine::Evaluate(engine::Ease::OutBack, t);
    engine::Transform& place = gameObject().transform();
    place.SetLocalScale({scale, scale});
    place.SetLocalPosition({place.LocalPosition().x, restY_ + (still ? 0 : rise * t)});
}

}  // namespace sarvoli
