#include "game/presentation/walk_in.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace sarvoli {

void WalkIn::OnEnable() {
    shownAt_ = world().time().time;
}

float WalkIn::Side() const {
    return gameObject().transform().Position().x < 0 ? -1.0f : 1.0f;
}

engine::Vec2 WalkIn::Offset() const {
    if (still || seconds <= 0) {
        return {};
    }
    const float t = std::clamp(static_cast<float>((world().time().time - shownAt_) / seconds), 0.0f, 1.0f);
    const float left = 1 - t;
    // Eases out: the last steps are slow, so the person settles at the counter instead of stopping dead.
    const float along = left * left;
    constexpr float kSteps = 3;
    const float step = 0.06f * std::abs(std::sin(kSteps * std::numbers::pi_v<float> * t)) * left;
    return {Side() * distance * along, step};
}

}  // namespace sarvoli
