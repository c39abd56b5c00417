/*
 * Translates SDL events into queued game input: Handle sorts an event by its type, and the mouse,
 * touch, key and window helpers queue fingers, keys or focus in the world's InputSystem or ask the
 * application to quit. Positions go through ViewPoint, so the letterbox and window size must be
 * current before an event is handled. The mouse and the touches share one numbering of fingers.
 * mouseHeld_ and touchFingers_ remember which are down, so that a move or release is queued only
 * for a finger whose press was queued before.
 */
#include "engine/sdl/sdl_input_bridge.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Touches are numbered from 1 so that a held mouse button and a touch never share a finger index.
constexpr int kMouseFinger = 0;
constexpr int kFirstTouchFinger = 1;

}  // namespace

std::optional<Key> SdlInputBridge::KeyFor(SDL_Keycode key, Uint16 modifiers) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // Tested before the switch, which would otherwise answer Key::Return for Alt+Enter.
    if (enter && (modifiers & KMOD_ALT) != 0) {
        return Key::FullScreen;
    }
    // SDL's letter codes run in order from a to z, so SDLK_c is 2 past SDLK_a and gives Key::A +
    // 2. The letters in Key must keep the same unbroken order, and so must its digits below.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_TAB:
            return (modifiers & KMOD_SHIFT) != 0 ? std::nullopt : std::optional(Key::Tab);
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F11:
            return Key::FullScreen;
        case SDLK_F12:
            return Key::F12;
        default:
            return std::nullopt;
    }
}

Vec2 SdlInputBridge::ViewPoint(float windowX, float windowY) const {
    return letterbox_.ToView({windowX, windowY});
}

void SdlInputBridge::Handle(const SDL_Event& event) {
    InputSystem& input = InputOf(world_);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            // SDL also turns touches into mouse events; the touches themselves are handled below.
            if (mouseHeld_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                // Without the button held no finger is down, so plain hovering queues nothing.
                input.QueueFingerMove(kMouseFinger, ViewPoint(static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign: -1.5 becomes 1.5 here. The precise value
            // keeps the fractions of smooth wheels.
            const float amount = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                 : event.wheel.preciseY;
            if (amount != 0) {
                input.QueueScroll(amount);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event.tfinger);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0) {
                HandleKey(event.key.keysym);
            }
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_QUIT:
            world_.application().Quit();
            break;
        default:
            break;
    }
}

void SdlInputBridge::HandleKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_TAB && (key.mod & KMOD_SHIFT) != 0) {
        world_.Module<UiSystem>().Focus().QueueBackward();
    } else if (const auto gameKey = KeyFor(key.sym, key.mod)) {
        InputOf(world_).QueueKeyDown(*gameKey);
    }
}

void SdlInputBridge::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    // A touch also arrives as a mouse event marked with SDL_TOUCH_MOUSEID; taking it here would
    // press finger 0 beside the touch's own finger.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    InputSystem& input = InputOf(world_);
    if (button.type == SDL_MOUSEBUTTONDOWN && !mouseHeld_) {
        mouseHeld_ = true;
        input.QueueFingerDown(kMouseFinger,
                              ViewPoint(static_cast<float>(button.x), static_cast<float>(button.y)));
    } else if (button.type == SDL_MOUSEBUTTONUP && mouseHeld_) {
        mouseHeld_ = false;
        input.QueueFingerUp(kMouseFinger);
    }
}

int SdlInputBridge::FreeTouchFinger() const {
    int index = kFirstTouchFinger;
    // With indexes 1 and 3 held the answer is 2, and the touch after that gets 4.
    while (std::any_of(touchFingers_.begin(), touchFingers_.end(),
                       [index](const auto& entry) { return entry.second == index; })) {
        ++index;
    }
    return index;
}

void SdlInputBridge::HandleTouch(const SDL_TouchFingerEvent& touch) {
    InputSystem& input = InputOf(world_);
    // SDL gives touches as shares of the window: 0.5 across a window 1280 wide is 640, the unit
    // mouse events use.
    const Vec2 position = ViewPoint(touch.x * windowSize_.x, touch.y * windowSize_.y);
    const auto known = touchFingers_.find(touch.fingerId);
    if (touch.type == SDL_FINGERDOWN) {
        // A second press of a touch already down would queue a press with no release of its own.
        if (known != touchFingers_.end()) {
            return;
        }
        const int index = FreeTouchFinger();
        touchFingers_.emplace(touch.fingerId, index);
        input.QueueFingerDown(index, position);
        return;
    }
    if (known == touchFingers_.end()) {
        return;
    }
    if (touch.type == SDL_FINGERUP) {
        // The index is read from the entry, so the release is queued before the entry is erased;
        // from then on a new touch can take the index.
        input.QueueFingerUp(known->second);
        touchFingers_.erase(known);
    } else {
        input.QueueFingerMove(known->second, position);
    }
}

void SdlInputBridge::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            InputOf(world_).QueueFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // A minimised window is a game sent to the background, whether or not the window system also
            // takes its focus away.
            InputOf(world_).QueueFocus(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            world_.application().Quit();
            break;
        default:
            break;
    }
}

}  // namespace engine
