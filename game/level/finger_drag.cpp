/*
 * Turns finger events into taking, moving and letting go of one counter object. OnFingerDown
 * records the finger and the touch offset, LateUpdate follows that finger, and OnFingerUp hands
 * over to Release, which picks one of the derived class's actions. `draggingFinger` is the shared
 * state: -1 means free, and a held object ignores other fingers.
 */
#include "game/level/finger_drag.h"

#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "game/level/tap_manager.h"
#include "game/level/world_touch.h"

namespace sarvoli {

void FingerDrag::OnEnable() {
    FindNeighbours();
    auto& input = InputOf(world());
    downSubscription_ = input.onFingerDown.Subscribe([this](const engine::Finger& f) { OnFingerDown(f); });
    upSubscription_ = input.onFingerUp.Subscribe([this](const engine::Finger& f) { OnFingerUp(f); });
}

void FingerDrag::OnDisable() {
    auto& input = InputOf(world());
    input.onFingerDown.Unsubscribe(downSubscription_);
    input.onFingerUp.Unsubscribe(upSubscription_);
    // A hidden object is back in its pool: it must not come back still held or still gliding.
    draggingFinger = -1;
    if (auto* tweens = world().FindModule<engine::TweenManager>()) {
        tweens->KillTarget(&gameObject());
    }
}

// Called again on every finger down, so a counter or trash that was not there when the object
// appeared is still picked up later.
void FingerDrag::FindNeighbours() {
    if (!tapManager) {
        if (engine::GameObject* counter = world().FindWithTag(TapManager::kTag)) {
            tapManager = counter->GetComponent<TapManager>();
        }
    }
    if (!trash) {
        trash = world().FindWithTag(kTrashTag);
    }
}

void FingerDrag::OnFingerDown(const engine::Finger& finger) {
    FindNeighbours();
    if (Dragging() || (tapManager && tapManager->Paused())) {
        return;
    }
    hit = TouchRay(world(), finger.screenPosition);
    // Every shown object hears the same finger, so only the one whose own collider was hit may
    // take it.
    if (!hit || &hit.collider->gameObject() != &gameObject()) {
        return;
    }
    draggingFinger = finger.index;
    const engine::Vec2 position = transform().Position();
    screenPoint = WorldToScreenPoint(world(), position);
    // Keeps the object from jumping to the finger: an object at (2, 1) touched at (1.75, 1) gets
    // the offset (0.25, 0), which LateUpdate adds back.
    offset = position - ScreenToWorldPoint(world(), finger.screenPosition);
    // A glide home still under way would pull against the finger.
    world().Module<engine::TweenManager>().KillTarget(&gameObject());
    OnSelected();
}

void FingerDrag::OnFingerUp(const engine::Finger& finger) {
    if (finger.index != draggingFinger) {
        return;
    }
    draggingFinger = -1;
    Release();
}

void FingerDrag::Release() {
    if (!tapManager) {
        return;
    }
    if (tapManager->debugMode) {
        engine::log::Info("trash distance {}", TrashDistance());
    }
    // A customer goes before the trash: a refused object glides home even when the trash is within
    // reach.
    if (engine::GameObject* customer = CustomerUnder()) {
        if (!TryDeliver(*customer)) {
            GlideHome();
        }
        return;
    }
    if (TrashDistance() < TrashReach()) {
        ThrowAway();
        return;
    }
    GlideHome();
}

void FingerDrag::LateUpdate() {
    if (!Dragging()) {
        return;
    }
    // If the input no longer knows the finger, the object stays where it is.
    if (const engine::Finger* finger = InputOf(world()).FindFinger(draggingFinger)) {
        transform().SetPosition(ScreenToWorldPoint(world(), finger->screenPosition) + offset);
    }
}

engine::GameObject* FingerDrag::CustomerUnder() const {
    engine::Collider2D* found = world().Module<engine::PhysicsWorld>().OverlapCircle(
        transform().Position(), kDropRadius, customerLayer);
    if (!found || !found->gameObject().CompareTag(kCustomerTag)) {
        return nullptr;
    }
    return &found->gameObject();
}

float FingerDrag::TrashDistance() const {
    if (!trash) {
        // Infinity is below no reach, so without a trash Release never throws anything away.
        return std::numeric_limits<float>::infinity();
    }
    return (trash->transform().Position() - transform().Position()).Length();
}

void FingerDrag::PlayTrashSound() const {
    if (!trash) {
        return;
    }
    if (auto* sound = trash->GetComponent<engine::AudioSource>()) {
        sound->Play();
    }
}

void FingerDrag::GlideTo(engine::Vec2 home) {
    auto& tweens = world().Module<engine::TweenManager>();
    // Two moves on one object would compete for its position, so the old one goes first.
    tweens.KillTarget(&gameObject());
    tweens.Move(transform(), home, kGlideSeconds).SetEase(engine::Ease::OutExpo);
}

}  // namespace sarvoli
