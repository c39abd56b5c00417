#pragma once

#include <optional>
#include <vector>

#include "engine/core/description.h"
#include "engine/core/life_token.h"
#include "engine/input/key.h"

namespace engine {

class Selectable;
class UiSystem;

// Playing without a pointer: a focus that the keyboard moves over the buttons and sliders a finger could
// press now (active, interactable, and the topmost control at their own centre, so the controls under an
// open dialog or panel are out of reach exactly as they are for a finger), in reading order: top to
// bottom, then left to right. Tab moves it on and Shift+Tab back, wrapping around; Down
// and Right move it on and Up and Left back, unless a screen has claimed those arrows for itself. Return
// presses the focused button; Left and Right move a focused slider by a step (1 with whole numbers, else
// a twentieth of its range). The UiSystem draws a ring around the focused control.
class KeyboardFocus {
  public:
    enum class Arrows { Horizontal, Vertical };

    explicit KeyboardFocus(UiSystem& ui) : ui_(ui) {}

    // Handles one key; true when it moved the focus, pressed a button or moved a slider.
    bool OnKey(Key key);
    // Shift+Tab. The input system's keys carry no modifiers, so the backend (or the driver) hands it here
    // and, like a key, it takes effect in the next frame's input phase.
    void QueueBackward() { ++backwardPending_; }
    // Applies the Shift+Tabs handed in since the last frame; the UiSystem calls it in the input phase.
    void Update();
    // The focused control while it can still be pressed, else nullptr.
    Selectable* Focused();
    // The controls the focus can go to now, in the order it visits them.
    std::vector<Selectable*> Reachable();

    // A screen that moves with arrow keys (pages left and right, a bowl rubbed with the arrows) claims
    // them while it is shown; claims are counted, so two claims need two releases.
    void ClaimArrows(Arrows arrows);
    void ReleaseArrows(Arrows arrows);
    bool ArrowsClaimed(Arrows arrows) const;

  private:
    void Move(int step);
    bool StepSlider(int direction);
    bool CanReach(Selectable& control);
    std::optional<ScreenRect> RectOf(const Selectable& control);

    UiSystem& ui_;
    WeakRef<Selectable> focused_;
    int backwardPending_ = 0;
    int horizontalClaims_ = 0;
    int verticalClaims_ = 0;
};

}  // namespace engine
