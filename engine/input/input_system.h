#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/vec2.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

// Touches, the finger layer, keys and focus. Backends and test harnesses feed raw events at any time; they
// take effect at the start of the next frame, one change per finger per frame, so a press and release
// queued together still give a frame with the finger down.
//
// One per world, as an engine module (`InputOf(world)`): its InputEvents hook begins each frame's input
// and delivers the focus change.
class InputSystem {
  public:
    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Raw events, from the backend or a test.
    void QueueFingerDown(int id, Vec2 screenPosition);
    void QueueFingerMove(int id, Vec2 screenPosition);
    void QueueFingerUp(int id);
    void QueueFingerCancel(int id);
    void QueueKeyDown(Key key);
    void QueueFocus(bool focused);
    void QueueScroll(float amount);

    // The window size in pixels; interface layout scales the reference resolution to it.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    // Applies the queued events for the frame that begins; raises the finger and key events. Returns the
    // focus change to deliver this frame, if any.
    std::optional<bool> BeginFrame(double unscaledDelta);

    // This frame's state.
    const std::vector<Touch>& Touches() const { return touches_; }
    std::size_t TouchCount() const { return touches_.size(); }
    const std::vector<Finger>& Fingers() const { return fingers_; }
    const Finger* FindFinger(int index) const;
    bool GetKeyDown(Key key) const;
    // For a screen in front of everything else (a full-screen ad, a service's own screen), from an
    // onKeyDown listener: takes this frame's press of `key`, so that the components reading keys in their
    // Update no longer see it. False when the key did not go down this frame or was taken already.
    bool TakeKeyDown(Key key);
    float ScrollDelta() const { return scroll_; }

    // The finger layer's global events: a finger went down / is held / went up this frame.
    Event<const Finger&> onFingerDown;
    Event<const Finger&> onFingerUpdate;
    Event<const Finger&> onFingerUp;
    Event<Key> onKeyDown;

  private:
    struct RawEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int id;
        Vec2 position;
    };

    void ApplyFingerEvents();
    void RetireEndedTouches();

    std::deque<RawEvent> pendingFingers_;
    std::vector<Key> pendingKeys_;
    std::optional<bool> pendingFocus_;
    float pendingScroll_ = 0;

    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;
    std::vector<Key> keysDown_;
    float scroll_ = 0;
    Vec2 screenSize_{1280, 720};
    World& world_;
    SubscriptionId hook_;
};

// The world's input, made on first use.
inline InputSystem& InputOf(World& world) {
    return world.Module<InputSystem>();
}

}  // namespace engine
