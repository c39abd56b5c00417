/*
 * Buffers raw finger, key, focus and scroll input between frames, then turns it into one frame's
 * state and events. The Queue methods write only to the pending members; the hook added by the
 * constructor calls BeginFrame, which retires old touches, resets the rest, applies the queue and
 * then raises events. Touches and fingers are two views of the same presses: their entries are
 * added, ended and removed together, so code that has found a touch can use its finger without a
 * check.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace engine {

InputSystem::InputSystem(World& world)
    : world_(world), hook_(world.AddHook(FramePhase::InputEvents, [this] {
          if (const std::optional<bool> focus = BeginFrame(world_.time().unscaledDeltaTime)) {
              world_.DeliverFocus(*focus);
          }
      })) {}

InputSystem::~InputSystem() {
    // The hook captures this, so it must not outlive the object.
    world_.RemoveHook(hook_);
}

void InputSystem::QueueFingerDown(int id, Vec2 screenPosition) {
    pendingFingers_.push_back({RawEvent::Kind::Down, id, screenPosition});
}

void InputSystem::QueueFingerMove(int id, Vec2 screenPosition) {
    pendingFingers_.push_back({RawEvent::Kind::Move, id, screenPosition});
}

void InputSystem::QueueFingerUp(int id) {
    // The empty position is not read when the release is applied; the finger keeps its last one.
    pendingFingers_.push_back({RawEvent::Kind::Up, id, {}});
}

void InputSystem::QueueFingerCancel(int id) {
    pendingFingers_.push_back({RawEvent::Kind::Cancel, id, {}});
}

void InputSystem::QueueKeyDown(Key key) {
    pendingKeys_.push_back(key);
}

void InputSystem::QueueFocus(bool focused) {
    // The latest value wins: false then true before one frame delivers just true.
    pendingFocus_ = focused;
}

void InputSystem::QueueScroll(float amount) {
    pendingScroll_ += amount;
}

const Finger* InputSystem::FindFinger(int index) const {
    const auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [index](const Finger& f) { return f.index == index; });
    // The pointer goes stale once a later frame adds or removes fingers. A finger released this
    // frame is still found, with up set.
    return it == fingers_.end() ? nullptr : &*it;
}

bool InputSystem::GetKeyDown(Key key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

bool InputSystem::TakeKeyDown(Key key) {
    // Erases every entry of the key, so one call also takes a key queued twice.
    return std::erase(keysDown_, key) > 0;
}

// Has to run before BeginFrame resets the phases, or an ended touch would become Stationary and
// stay in the list.
void InputSystem::RetireEndedTouches() {
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    std::erase_if(fingers_, [](const Finger& finger) { return finger.up; });
}

void InputSystem::ApplyFingerEvents() {
    // One press or release per finger per frame; moves in between fold into that frame's position.
    std::unordered_set<int> changed;
    std::unordered_set<int> blocked;
    std::deque<RawEvent> deferred;
    for (const RawEvent& event : pendingFingers_) {
        const bool isMove = event.kind == RawEvent::Kind::Move;
        // Once one event of a finger is deferred, its later ones wait too, moves included, to keep
        // their order. Down, Move, Up, Down takes three frames: Down and Move, then Up, then the
        // second Down.
        if (blocked.contains(event.id) || (!isMove && changed.contains(event.id))) {
            blocked.insert(event.id);
            deferred.push_back(event);
            continue;
        }
        auto touch = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.fingerId == event.id; });
        auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                                   [&](const Finger& f) { return f.index == event.id; });
        switch (event.kind) {
            case RawEvent::Kind::Down:
                if (touch != touches_.end()) {
                    break;  // already down: a second press without a release is ignored
                }
                touches_.push_back({event.id, event.position, {}, TouchPhase::Began});
                fingers_.push_back({event.id, event.position, event.position, event.position, 0, false});
                changed.insert(event.id);
                break;
            case RawEvent::Kind::Move:
                if (touch == touches_.end()) {
                    break;
                }
                // Deltas add up over the frame: x going 10, 14, 20 gives 4 + 6 = 10.
                touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
                touch->position = event.position;
                // A touch that began this frame stays Began even if it also moved.
                if (touch->phase == TouchPhase::Stationary) {
                    touch->phase = TouchPhase::Moved;
                }
                finger->screenPosition = event.position;
                break;
            case RawEvent::Kind::Up:
            case RawEvent::Kind::Cancel:
                if (touch == touches_.end()) {
                    break;
                }
                touch->phase = event.kind == RawEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                finger->up = true;
                changed.insert(event.id);
                break;
        }
    }
    pendingFingers_ = std::move(deferred);
}

std::optional<bool> InputSystem::BeginFrame(double unscaledDelta) {
    RetireEndedTouches();
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (Finger& finger : fingers_) {
        // Saved before the new events apply, so it holds the previous frame's position.
        finger.lastScreenPosition = finger.screenPosition;
        finger.age += unscaledDelta;
    }
    ApplyFingerEvents();
    keysDown_ = std::exchange(pendingKeys_, {});
    scroll_ = std::exchange(pendingScroll_, 0.0f);

    // Handlers may queue new input; that belongs to the next frame, so raise from copies.
    const std::vector<Finger> fingers = fingers_;
    for (const Finger& finger : fingers) {
        const Touch* touch = nullptr;
        for (const Touch& candidate : touches_) {
            if (candidate.fingerId == finger.index) {
                touch = &candidate;
            }
        }
        if (touch && touch->phase == TouchPhase::Began) {
            onFingerDown.Invoke(finger);
        }
        if (!finger.up) {
            onFingerUpdate.Invoke(finger);
        } else {
            // Canceled touches arrive here too, since both endings set up.
            onFingerUp.Invoke(finger);
        }
    }
    // Iterates a copy because a listener may call TakeKeyDown, which erases from keysDown_.
    for (const Key key : std::vector<Key>(keysDown_)) {
        onKeyDown.Invoke(key);
    }
    return std::exchange(pendingFocus_, std::nullopt);
}

}  // namespace engine
