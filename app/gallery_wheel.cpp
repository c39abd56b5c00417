/*
 * Spin gives the object's rigid body a random angular velocity, and Spinning and Describe read
 * that velocity back; without a body, Spin does nothing.
 */
#include "app/gallery_wheel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"

namespace sarvoli::app {

void GalleryWheel::Spin() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
        body->SetAngularVelocity(world().random().Range(minSpeed, maxSpeed));
        // A wheel that has come to rest is asleep and has to be woken to turn again.
        body->WakeUp();
    }
}

bool GalleryWheel::Spinning() const {
    const auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
    return body != nullptr && body->AngularVelocity() != 0;
}

void GalleryWheel::Describe(engine::Description& description) const {
    description.text = Spinning() ? "spinning" : "at rest";
}

}  // namespace sarvoli::app
