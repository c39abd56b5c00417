#include "game/presentation/touch_to_mouse_converter.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "game/presentation/touch_handlers.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

using engine::GameObject;
using engine::TouchPhase;

// Delivers a message to every component of `target` that handles it.
template <class Handler, class... Args>
void Send(GameObject* target, void (Handler::*message)(Args...), Args... args) {
    if (!target) {
        return;
    }
    for (Handler* handler : target->GetComponents<Handler>()) {
        (handler->*message)(args...);
    }
}

bool Moving(TouchPhase phase) {
    return phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

bool Lifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

engine::WeakRef<engine::Camera> TouchToMouseConverter::cam;

TouchToMouseConverter* TouchToMouseConverter::GetInstance(engine::World& world) {
    return SessionOf(world).touches.Get();
}

void TouchToMouseConverter::SetCamera(engine::Camera* camera) {
    cam = camera;
}

void TouchToMouseConverter::Awake() {
    SessionSlot<TouchToMouseConverter>& place = SessionOf(world()).touches;
    if (place.Get()) {
        engine::log::Error("ToughToMouseConverter class is Singleton. use GetInstance()");
        return;
    }
    place.Attach(this);
}

void TouchToMouseConverter::OnDestroy() {
    SessionOf(world()).touches.Detach(this);
}

void TouchToMouseConverter::Start() {
    if (!cam) {
        cam = world().Module<engine::Renderer>().MainCamera();
    }
}

engine::Vec2 TouchToMouseConverter::GetMousePosition() const {
    const auto& touches = InputOf(world()).Touches();
    return touches.empty() ? lastPointer_ : touches.front().position;
}

engine::Vec2 TouchToMouseConverter::ScreenToWorld(engine::Vec2 screen) const {
    const engine::Vec2 screenSize = InputOf(world()).ScreenSize();
    if (const engine::Camera* camera = cam.Get()) {
        return camera->ScreenToWorld(screen, screenSize);
    }
    return world().Module<engine::Renderer>().Projection(screenSize).ScreenToWorld(screen);
}

engine::Vec2 TouchToMouseConverter::GetWorldMousePosition() const {
    // The camera looks straight down at a flat world, so its depth plays no part.
    return ScreenToWorld(GetMousePosition());
}

GameObject* TouchToMouseConverter::Ray(engine::Vec2 screen) {
    // A ray along the view of a camera looking straight down at the world meets the collider under the
    // point first.
    const engine::Vec2 point = ScreenToWorld(screen);
    engine::Collider2D* collider = world().Module<engine::PhysicsWorld>().OverlapPoint(point, kRaycastLayers);
    if (!collider) {
        return nullptr;
    }
    hit = {&collider->gameObject(), point};
    return &collider->gameObject();
}

void TouchToMouseConverter::Update() {
    const auto& touches = InputOf(world()).Touches();
    if (!touches.empty()) {
        lastPointer_ = touches.front().position;
    }
    // Only the registered converter speaks, so no object hears a message twice.
    if (!isOn || GetInstance(world()) != this) {
        return;
    }
    if (touches.size() == 1) {
        OneTouch(touches.front());
    } else if (touches.size() >= 2) {
        Pinch(touches[0], touches[1]);
    } else {
        NoTouch();
    }
    // Where memory goes back the moment nothing owns it there is no collector to ask for a periodic full
    // collection, so the converter has nothing to do for it.
}

void TouchToMouseConverter::OneTouch(const engine::Touch& touch) {
    if (touchState == TouchToMouseState::PinchEnd) {
        return;
    }
    if (touchState == TouchToMouseState::Pinching) {
        touchState = TouchToMouseState::PinchEnd;
        Send(hit.target.Get(), &IPinchEndHandler::OnPinchEnd);
        return;
    }
    SingleTouch(touch);
}

void TouchToMouseConverter::ReleaseBefore() {
    Send(beforeTransform.Get(), &IMouseUpHandler::OnMouseUp);
    beforeTransform = nullptr;
}

void TouchToMouseConverter::SingleTouch(const engine::Touch& touch) {
    GameObject* target = Ray(touch.position);
    if (!target) {
        SingleTouchOnNothing(touch);
        return;
    }
    const bool onBefore = beforeTransform.Get() == target;
    if (touch.phase == TouchPhase::Moved && onBefore) {
        Send(target, &IMouseDragHandler::OnMouseDrag);
        touchState = TouchToMouseState::Drag;
    } else if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        if (touch.phase == TouchPhase::Moved) {
            ReleaseBefore();
        }
        Send(target, &IMouseDownHandler::OnMouseDown);
        touchState = TouchToMouseState::Down;
        beforeTransform = target;
    } else if (Lifted(touch.phase)) {
        // A finger is lifted where its last move took it, so by now it has let go of any earlier object.
        Send(target, &IMouseUpHandler::OnMouseUp);
        beforeTransform = nullptr;
        touchState = TouchToMouseState::Up;
    }
    if (touchState == TouchToMouseState::Drag && beforeTransform.Get() != target) {
        ReleaseBefore();
    }
}

void TouchToMouseConverter::SingleTouchOnNothing(const engine::Touch& touch) {
    // A finger that left the object it drags keeps dragging it, and lets go of it when lifted.
    if (touchState != TouchToMouseState::Drag) {
        return;
    }
    if (touch.phase == TouchPhase::Moved) {
        Send(beforeTransform.Get(), &IMouseDragHandler::OnMouseDrag);
    } else if (Lifted(touch.phase)) {
        ReleaseBefore();
    }
}

void TouchToMouseConverter::Pinch(const engine::Touch& first, const engine::Touch& second) {
    if (!Moving(first.phase) || !Moving(second.phase)) {
        return;
    }
    GameObject* target = Ray(first.position);
    if (!target) {
        return;
    }
    const float distance = engine::Distance(first.position, second.position);
    if (touchState == TouchToMouseState::Pinching) {
        Send(target, &IPinchHandler::OnPinch, distance / _touchesDistance);
        return;
    }
    // Two fingers on one pixel have no distance to measure a rate against: the pinch waits for them to part.
    if (distance <= 0) {
        return;
    }
    _touchesDistance = distance;
    Send(target, &IPinchStartHandler::OnPinchStart);
    touchState = TouchToMouseState::Pinching;
}

void TouchToMouseConverter::NoTouch() {
    if (touchState == TouchToMouseState::PinchEnd) {
        touchState = TouchToMouseState::Up;
    } else if (touchState == TouchToMouseState::Pinching) {
        touchState = TouchToMouseState::PinchEnd;
    } else if (beforeTransform) {
        ReleaseBefore();
    }
}

}  // namespace sarvoli
