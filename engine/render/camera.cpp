/*
 * Each conversion builds a new ScreenProjection from the object's current position, so nothing is
 * cached and a moved camera counts from the next call.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace engine {

ScreenProjection Camera::ProjectionFor(Vec2 screenSize) const {
    return {transform().Position(), orthographicSize, screenSize};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const {
    return ProjectionFor(screenSize).WorldToScreen(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
    return ProjectionFor(screenSize).ScreenToWorld(screen);
}

void Camera::OnEnable() {
    world().Module<Renderer>().RegisterCamera(*this);
}

void Camera::OnDisable() {
    // Looked up rather than requested with Module as on enabling: with no Renderer found there is
    // no list to leave.
    if (auto* renderer = world().FindModule<Renderer>()) {
        renderer->UnregisterCamera(*this);
    }
}

}  // namespace engine
