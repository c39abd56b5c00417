/*
 * Drags and scales one world object from touch messages, and from the mouse wheel, which it reads
 * in Update. Each gesture first records its start, the grab offset or the scale, and later
 * messages are worked out from that record. Pinch and wheel both end in ScaleTo, which keeps the
 * limits.
 */
#include "app/gallery_pinch_toy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/presentation/touch_to_mouse_converter.h"

namespace sarvoli::app {

namespace {

engine::Vec2 FingerInWorld(engine::World& world) {
    const TouchToMouseConverter* converter = TouchToMouseConverter::GetInstance(world);
    return converter ? converter->GetWorldMousePosition() : engine::Vec2{};
}

}  // namespace

void GalleryPinchToy::OnMouseDown() {
    // Without the offset the object's centre would jump to the finger.
    grabOffset_ = transform().Position() - FingerInWorld(world());
}

void GalleryPinchToy::OnMouseDrag() {
    transform().SetPosition(FingerInWorld(world()) + grabOffset_);
}

void GalleryPinchToy::OnPinchStart() {
    pinchStartScale_ = transform().LocalScale().x;
}

void GalleryPinchToy::OnPinch(float rate) {
    // The rate applies to the scale at the pinch's start: 2 at rate 1.6 asks for 3.2 and gets 3.0.
    ScaleTo(pinchStartScale_ * rate);
}

void GalleryPinchToy::Update() {
    if (const float notches = InputOf(world()).ScrollDelta(); notches != 0) {
        ScaleTo(transform().LocalScale().x * std::pow(kWheelStep, notches));
    }
}

void GalleryPinchToy::ScaleTo(float scale) {
    const float kept = std::clamp(scale, kMinScale, kMaxScale);
    transform().SetLocalScale({kept, kept});
}

}  // namespace sarvoli::app
