/*
 * Hand-built SDL events go into an SdlInputBridge wired to a headless world, and the tests read
 * back what the game sees: fingers, keys, scroll, keyboard focus and application state. Small
 * builder functions fill in the event fields a case needs and leave the rest zero. A test hands
 * events to the bridge, runs a frame on the harness, then looks at the input, so the order of
 * Handle and Frames matters. The close request is the exception: it is checked straight after
 * Handle, with no frame between.
 */
#include "engine/sdl/sdl_input_bridge.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui_test_canvas.h"

namespace engine {
namespace {

// x and y are window pixels, bars included. A which of SDL_TOUCH_MOUSEID marks a mouse event that
// SDL derived from a touch; the default of 0 stands for an ordinary mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Unlike the mouse, SDL gives touch positions as fractions of the window from 0 to 1, so 0.05 of a
// 1200-high window is y = 60, the lower edge of the top bar.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A repeat other than 0 marks the key as held down rather than freshly pressed.
SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0, Uint16 held = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = held;
    event.key.repeat = repeat;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// A 1920 × 1200 window shows the 1280 × 720 view at 1.5 × with 60-point bars above and below.
class SdlInputBridgeTest : public ::testing::Test {
  protected:
    SdlInputBridgeTest() : bridge_(harness_.world()) {
        // Touches need the window's size as well as the letterbox: the fraction becomes window
        // pixels first, and those become view pixels.
        bridge_.SetWindowSize({1920, 1200});
        bridge_.SetLetterbox(Letterbox::Fit({1920, 1200}, {1280, 720}));
    }

    // Runs one frame so that events handled beforehand reach the input, then looks the finger up;
    // null means no finger has that index. Each call moves the world on by a frame, so two calls
    // in a row can give different answers.
    const Finger* FingerAfterFrame(int index) {
        harness_.Frames(1);
        return harness_.input().FindFinger(index);
    }

    // Declared before the bridge because members are built in declaration order and the bridge is
    // constructed from this harness's world.
    Harness harness_;
    SdlInputBridge bridge_;
};

TEST_F(SdlInputBridgeTest, TheLeftMouseButtonIsFingerZeroInViewPixels) {
    // The bar offset comes off before dividing by the scale: 960 / 1.5 = 640 and (600 - 60) / 1.5
    // = 360.
    bridge_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 960, 600));
    const Finger* down = FingerAfterFrame(0);
    ASSERT_NE(down, nullptr);
    EXPECT_FLOAT_EQ(down->screenPosition.x, 640);
    EXPECT_FLOAT_EQ(down->screenPosition.y, 360);
    bridge_.Handle(MouseMotion(0, 60));
    const Finger* moved = FingerAfterFrame(0);
    ASSERT_NE(moved, nullptr);
    EXPECT_FLOAT_EQ(moved->screenPosition.x, 0);
    EXPECT_FLOAT_EQ(moved->screenPosition.y, 0);
    bridge_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 0, 60));
    // A lifted finger stays for one frame with its up flag set, so the game can react to the
    // release; the frame after that it is gone.
    const Finger* up = FingerAfterFrame(0);
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->up);
    EXPECT_EQ(FingerAfterFrame(0), nullptr);
}

TEST_F(SdlInputBridgeTest, MotionWithoutAPressAndOtherButtonsAreNotFingers) {
    bridge_.Handle(MouseMotion(100, 100));
    bridge_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
    // Mouse events SDL makes up from touches would be a second copy of the touch.
    bridge_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    harness_.Frames(1);
    EXPECT_TRUE(harness_.input().Fingers().empty());
}

TEST_F(SdlInputBridgeTest, TouchesAreFingersFromOneUp) {
    // SDL's finger ids can be any number. The bridge hands out indices in order of arrival, 77
    // becoming 1 and 78 becoming 2, as index 0 belongs to the mouse.
    bridge_.Handle(Touch(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    bridge_.Handle(Touch(SDL_FINGERDOWN, 78, 0.0f, 0.05f));
    harness_.Frames(1);
    const Finger* first = harness_.input().FindFinger(1);
    const Finger* second = harness_.input().FindFinger(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(first->screenPosition.x, 640);
    EXPECT_FLOAT_EQ(first->screenPosition.y, 360);
    EXPECT_FLOAT_EQ(second->screenPosition.x, 0);
    EXPECT_FLOAT_EQ(second->screenPosition.y, 0);
    // A lifted finger frees its index for the next touch.
    bridge_.Handle(Touch(SDL_FINGERUP, 77, 0.5f, 0.5f));
    // Two frames: the first reports the finger as up, the second drops it. Finger 78 is still down
    // and keeps index 2, so the next touch can only be seen at index 1 if that index was freed.
    harness_.Frames(2);
    bridge_.Handle(Touch(SDL_FINGERDOWN, 79, 0.25f, 0.5f));
    const Finger* third = FingerAfterFrame(1);
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->screenPosition.x, 320);
}

TEST_F(SdlInputBridgeTest, KeysMapToTheGamesKeys) {
    // An empty key means that the bridge maps the combination to nothing.
    struct KeyCase {
        SDL_Keycode sdl;
        std::optional<Key> key;
        Uint16 modifiers = KMOD_NONE;
    };
    // Modifiers matter for a few keys only: Alt turns Return and keypad Enter into FullScreen
    // while Ctrl leaves Return alone, and either Shift takes Tab away.
    const KeyCase cases[] = {
        {SDLK_ESCAPE, Key::Back},
        {SDLK_BACKSPACE, Key::Back},
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Return},
        {SDLK_RETURN, Key::Return, KMOD_LCTRL},
        {SDLK_RETURN, Key::FullScreen, KMOD_LALT},
        {SDLK_KP_ENTER, Key::FullScreen, KMOD_RALT},
        {SDLK_F11, Key::FullScreen},
        {SDLK_F12, Key::F12},
        {SDLK_LSHIFT, std::nullopt},
        {SDLK_TAB, Key::Tab},
        {SDLK_TAB, std::nullopt, KMOD_LSHIFT},  // Shift+Tab goes to the keyboard focus instead
        {SDLK_TAB, std::nullopt, KMOD_RSHIFT},
    };
    for (const KeyCase& key : cases) {
        EXPECT_EQ(SdlInputBridge::KeyFor(key.sdl, key.modifiers), key.key)
            << SDL_GetKeyName(key.sdl) << " with modifiers " << key.modifiers;
    }
    bridge_.Handle(KeyDown(SDLK_ESCAPE));
    bridge_.Handle(KeyDown(SDLK_q, 1));  // held keys repeat; only the press counts
    harness_.Frames(1);
    EXPECT_TRUE(harness_.input().GetKeyDown(Key::Back));
    EXPECT_FALSE(harness_.input().GetKeyDown(Key::Q));
}

TEST_F(SdlInputBridgeTest, ShiftTabMovesTheKeyboardFocusBackInTheNextFrame) {
    GameObject* canvas = ui_test::MakeCanvas(harness_.world());
    for (const char* name : {"First", "Last"}) {
        // First sits at x = 100 and Last at x = 300, so going backwards with nothing focused
        // should land on Last.
        GameObject& button =
            ui_test::MakeTopLeft(canvas, {name[0] == 'F' ? 100.0f : 300.0f, 100}, {100, 60}, name)
                ->gameObject();
        button.AddComponent<Image>();
        button.AddComponent<Button>();
    }
    KeyboardFocus& focus = harness_.world().Module<UiSystem>().Focus();
    bridge_.Handle(KeyDown(SDLK_TAB, 0, KMOD_LSHIFT));
    // Handle alone does not move the focus; the move happens during the next frame.
    EXPECT_EQ(focus.Focused(), nullptr);
    harness_.Frames(1);
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_EQ(focus.Focused()->gameObject().Name(), "Last");
    EXPECT_FALSE(harness_.input().GetKeyDown(Key::Tab)) << "not a Tab as well";
}

TEST_F(SdlInputBridgeTest, FocusAndClosingReachTheApplication) {
    bridge_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    harness_.Frames(1);
    EXPECT_FALSE(harness_.world().application().IsFocused());
    bridge_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    harness_.Frames(1);
    EXPECT_TRUE(harness_.world().application().IsFocused());
    // Minimising sends the game to the background even when the window system keeps the focus.
    bridge_.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    harness_.Frames(1);
    EXPECT_FALSE(harness_.world().application().IsFocused());
    EXPECT_FALSE(harness_.world().application().QuitRequested());
    bridge_.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(harness_.world().application().QuitRequested());
}

TEST_F(SdlInputBridgeTest, TheWheelScrolls) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set and the whole-step y stays 0, so the fraction 2.5 can come
    // from nowhere else.
    wheel.wheel.preciseY = 2.5f;
    bridge_.Handle(wheel);
    harness_.Frames(1);
    EXPECT_FLOAT_EQ(harness_.input().ScrollDelta(), 2.5f);
}

}  // namespace
}  // namespace engine
