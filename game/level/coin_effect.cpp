/*
 * Finds the target once, then steps the coin towards it on each update until it is near enough to
 * be switched off.
 */
#include "game/level/coin_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/core/world.h"

namespace sarvoli {

namespace {

constexpr float kArrivalDistance = 0.05f;

}  // namespace

void CoinEffect::Start() {
    targetPos = world().FindWithTag(kTargetTag);
}

void CoinEffect::Update() {
    // Empty when no tagged object was found or it has since been destroyed; the coin then stays
    // where it is.
    if (!targetPos) {
        return;
    }
    const engine::Vec2 target = targetPos->transform().Position();
    const engine::Vec2 position = transform().Position();
    const engine::Vec2 toTarget = target - position;
    const float distance = engine::Distance(position, target);
    const float step = speed * static_cast<float>(world().time().deltaTime);
    // At speed 10 a frame of 0.02 s gives a step of 0.2: from 1 unit away the coin covers a fifth
    // of the way, from 0.1 it lands on the target. At distance 0 the first branch also avoids
    // dividing by zero.
    transform().SetPosition(step >= distance ? target : position + toTarget * (step / distance));
    if (engine::Distance(transform().Position(), target) < kArrivalDistance) {
        gameObject().SetActive(false);
    }
}

}  // namespace sarvoli
