#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/key.h"
#include "engine/sdl/letterbox.h"

namespace engine {

class World;

// Turns SDL events into the world's input: the left mouse button is finger 0 (down, moves while held,
// up), each touch on a touch screen is one of the fingers from 1 up, the mouse wheel scrolls, Escape and
// Backspace are the back key, letters, digits, space, return, tab, arrows, F1 and F12 are their keys,
// window focus changes are delivered, and closing the window asks the application to quit. Positions go
// through the letterbox into the game's view pixels.
class SdlInputBridge {
  public:
    explicit SdlInputBridge(World& world) : world_(world) {}

    // Where the view sits in the window, in the coordinates of mouse events (window points).
    void SetLetterbox(const Letterbox& letterbox) { letterbox_ = letterbox; }
    // The window's size in the same coordinates, to place touches (which SDL gives as 0..1 of the window).
    void SetWindowSize(Vec2 size) { windowSize_ = size; }

    void Handle(const SDL_Event& event);

    // The game key for an SDL key pressed with `modifiers` held, if the game has one. Shift+Tab is no key
    // of the game's: it goes to the keyboard focus.
    static std::optional<Key> KeyFor(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);

  private:
    void HandleKey(const SDL_Keysym& key);
    void HandleMouseButton(const SDL_MouseButtonEvent& button);
    void HandleTouch(const SDL_TouchFingerEvent& touch);
    void HandleWindow(const SDL_WindowEvent& window);
    Vec2 ViewPoint(float windowX, float windowY) const;
    // The lowest touch finger index not held now, so indexes stay small as fingers come and go.
    int FreeTouchFinger() const;

    World& world_;
    Letterbox letterbox_;
    Vec2 windowSize_{1280, 720};
    bool mouseHeld_ = false;
    std::map<SDL_FingerID, int> touchFingers_;  // SDL's finger id → the game's finger index
};

}  // namespace engine
