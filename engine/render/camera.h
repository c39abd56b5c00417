#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/render/screen_projection.h"

namespace engine {

// An orthographic 2D camera looking down at the world from its object's position (the object's rotation
// and scale are not used). The Renderer draws through the main camera: an enabled camera on an object
// tagged "MainCamera", or else the first camera that was enabled.
class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 5;  // half the view height in world units (5 → a 10 m tall view)
    Color backgroundColor = Color::FromRgba8(40, 44, 52);  // the frame's clear colour

    ScreenProjection ProjectionFor(Vec2 screenSize) const;
    // Screen pixels have their origin at the top left with y down; world units have y up.
    Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
    Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
