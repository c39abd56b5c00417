/*
 * Drives height and fade from the time since enabling, so each showing starts afresh.
 */
#include "game/presentation/fresh_steam.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace sarvoli {

void FreshSteam::Awake() {
    picture_ = gameObject().GetComponent<engine::SpriteRenderer>();
    // The resting height is kept because Update moves the object; adding to the current height
    // would lift it further every frame.
    restY_ = gameObject().transform().LocalPosition().y;
}

void FreshSteam::OnEnable() {
    shownAt_ = world().time().time;
    Update();
}

void FreshSteam::Update() {
    const float t =
        seconds > 0 ? std::clamp(static_cast<float>((world().time().time - shownAt_) / seconds), 0.0f, 1.0f)
                    : 1;
    if (picture_) {
        picture_->color.a = 1 - t;
    }
    engine::Transform& place = gameObject().transform();
    // Halfway through, the default rise gives 0.075 above rest.
    place.SetLocalPosition({place.LocalPosition().x, restY_ + (still ? 0 : rise * t)});
}

}  // namespace sarvoli
