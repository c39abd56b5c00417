#pragma once

namespace engine {

// Draws a world's frame: the backend that owns the screen supplies it. The world calls it once per frame
// in the draw phase, so what is shown is what Update, routines, animators, tweens, LateUpdate and layout
// of that frame left, before end-of-frame routines and destruction change anything.
class FrameDrawer {
  public:
    virtual ~FrameDrawer() = default;
    virtual void DrawFrame() = 0;
};

}  // namespace engine
