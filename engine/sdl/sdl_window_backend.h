#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/frame_drawer.h"
#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/sdl_drawer.h"
#include "engine/sdl/sdl_input_bridge.h"

namespace engine {

class World;

struct WindowSettings {
    std::string title = "Sarvoli";
    int width = 1280;  // window points at start; the window is resizable
    int height = 720;
    Vec2 view{1280, 720};  // the screen the game sees, whatever the window's size
};

// The desktop window: events in, one world step per frame on real (capped) time, then a sleep for the rest
// of the frame budget. The window is the world's FrameDrawer: in the step's draw phase the frame is drawn
// into a texture of the game's view size and shown letterboxed in the window (black bars keep the view's
// proportions). Needs a windowed SdlSession and a display.
class SdlWindowBackend : private FrameDrawer {
  public:
    // The open window, or nullptr with `error` naming what SDL refused.
    static std::unique_ptr<SdlWindowBackend> Open(World& world, WindowSettings settings = {},
                                                  std::string* error = nullptr);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // One frame: events, the world's step (which draws and presents), sleep. Nothing is drawn once the game
    // has asked to quit.
    void RunFrame();
    // Writes the frame last drawn (view size, as the game sees it) as a PNG; an error text, or empty.
    std::string Screenshot(const std::string& file);

    const DrawStats& Stats() const { return drawer_->Stats(); }
    SDL_Window* Window() const { return window_; }

  private:
    SdlWindowBackend(World& world, WindowSettings settings, SDL_Window* window, SDL_Renderer* renderer,
                     SDL_Texture* frame);

    void PumpEvents();
    void DrawFrame() override;
    void DrawView();
    void Present();

    World& world_;
    WindowSettings settings_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* frame_;  // the view, drawn at its own size
    FontSet fonts_;
    std::unique_ptr<SdlDrawer> drawer_;
    SdlInputBridge input_;
    FramePacer pacer_;
    DrawList list_;
};

}  // namespace engine
