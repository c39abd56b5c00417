#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "game/presentation/touch_to_mouse_state.h"

namespace sarvoli {

// Turns touches into mouse-style and pinch messages for the world object under the finger (see
// touch_handlers.h): one finger gives OnMouseDown, OnMouseDrag and OnMouseUp, two fingers OnPinchStart,
// OnPinch with the pinch rate and OnPinchEnd. Objects opt in by implementing the handlers; nothing else
// calls the converter. One converter per world, reached through GetInstance(world) (the session holds it); a
// second one logs an error and stays idle.
class TouchToMouseConverter : public engine::Component {
  public:
    // Rays see only the first layer.
    static constexpr std::uint32_t kRaycastLayers = 1;

    // The last ray that found an object.
    struct Hit {
        engine::WeakRef<engine::GameObject> target;
        engine::Vec2 point;  // world metres
    };

    bool isOn = true;
    TouchToMouseState touchState = TouchToMouseState::Up;
    Hit hit;
    // The object that received the last down or drag, if it still holds the finger.
    engine::WeakRef<engine::GameObject> beforeTransform;

    // The world's converter, or null.
    static TouchToMouseConverter* GetInstance(engine::World& world);
    // The camera that rays and world positions go through; the scene's main camera when none is set.
    static void SetCamera(engine::Camera* camera);

    // The first touch's position, else where the mouse (the desktop's first finger) was last seen; screen
    // pixels.
    engine::Vec2 GetMousePosition() const;
    // GetMousePosition() as a world point, through the camera.
    engine::Vec2 GetWorldMousePosition() const;

    float TouchesDistance() const { return _touchesDistance; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OneTouch(const engine::Touch& touch);
    void SingleTouch(const engine::Touch& touch);
    void SingleTouchOnNothing(const engine::Touch& touch);
    void Pinch(const engine::Touch& first, const engine::Touch& second);
    void NoTouch();
    // The object on the ray from the camera through `screen`, or null.
    engine::GameObject* Ray(engine::Vec2 screen);
    engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;
    void ReleaseBefore();

    static engine::WeakRef<engine::Camera> cam;

    float _touchesDistance = 0;  // screen pixels between the fingers when the pinch started
    engine::Vec2 lastPointer_;
};

}  // namespace sarvoli
