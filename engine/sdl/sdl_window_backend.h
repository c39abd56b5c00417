#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/frame_drawer.h"
#include "engine/core/frame_stats.h"
#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/sdl_drawer.h"
#include "engine/sdl/sdl_input_bridge.h"
#include "engine/sdl/stats_overlay.h"
#include "engine/sdl/window_placement.h"

namespace engine {

class World;

struct WindowSettings {
    std::string title = "Sarvoli";
    int width = 1280;  // window points at start; the window is resizable
    int height = 720;
    Vec2 view{1280, 720};  // the screen the game sees, whatever the window's size
    // Where the window stood when the player last closed it; without one it opens centred, windowed.
    std::optional<WindowPlacement> placement;
    // How the window's pixels are drawn; without one, the cheapest renderer that draws it correctly
    // (CreateWindowRenderer). Tests give one that draws into a picture of their own, larger than the
    // window, as a high-density display does; the window destroys the renderer, not its picture.
    std::function<SDL_Renderer*(SDL_Window*)> makeRenderer;
    // The drawn art's picture sets (see ArtPictures); without one, art draws nothing.
    std::filesystem::path artFolder;
    // Whether a frame sleeps out the rest of its budget. A browser page's frames are paced by the page
    // (one per animation frame), and a sleep there would stop the page: the frame returns at once instead.
    bool sleepsOutFrames = true;
};

// The desktop window: events in, one world step per frame on real (capped) time, then a sleep for the rest
// of the frame budget. The window is the world's FrameDrawer: in the step's draw phase the frame is drawn
// and presented, unless it looks the same as the one on screen (window events such as an expose or a
// resize draw it again), so a still screen costs little more than the world's step. The frame is drawn
// straight into the window at the window's drawing size (its pixels, which a high-density display makes
// more than its points), letterboxed: as large as fits, black bars keeping the view's proportions. The
// full-screen key (F11, Alt+Enter) switches between the windowed rectangle and the whole screen. F3 shows the
// frame statistics line. Each frame's work is recorded in its FrameStats. Needs a windowed SdlSession and a
// display.
//
// A frame that shows much that is new (the first frame of a scene: its shapes, text runs and emoji) would
// take several frames' time to make its pictures. Instead, a frame stops making pictures once its work
// has taken kPictureBudgetSeconds and is not shown: the previous frame stays on screen while the world
// steps on, and the next frames go on with the pictures still missing. After kMaxUnfinishedFrames such
// frames in a row the frame is finished whatever it takes, so a list that keeps asking for new pictures
// (a size being animated) is still shown.
class SdlWindowBackend : private FrameDrawer {
  public:
    // The open window, or nullptr with `error` naming what SDL refused.
    static std::unique_ptr<SdlWindowBackend> Open(World& world, WindowSettings settings = {},
                                                  std::string* error = nullptr);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // One frame: events, the world's step (which draws and presents unless nothing changed), sleep.
    // Nothing is drawn once the game has asked to quit.
    void RunFrame();
    // One frame of exactly `seconds` of unscaled time, at once and without a sleep: a script driving a
    // browser page plays as fast as the page draws, with the same steps as a headless run.
    void RunFrameOf(double seconds);
    // Draws the frame of the last draw phase (view size, as the game sees it, without the statistics
    // line), whether or not the window showed it, and writes it as a PNG; an error text, or empty.
    std::string Screenshot(const std::string& file);
    // The same frame as the window shows it, at the window's drawing size (its pixels, which a high-density
    // display makes larger than its points), letterboxed; an error text, or empty.
    std::string WindowScreenshot(const std::string& file);

    // The window's windowed rectangle and whether it is full screen now, to open it there next time. The
    // position is the outer corner of the window manager's frame, where a new window is placed: the
    // window reopens exactly where it stood.
    WindowPlacement Placement() const;
    // Full screen (at the desktop's own resolution) or back to the windowed rectangle.
    void ToggleFullScreen();

    const DrawStats& Stats() const { return drawer_->Stats(); }
    // The texture cache's bytes, now and at most.
    std::pair<std::size_t, std::size_t> TextureBytes() const {
        return {drawer_->Textures().Bytes(), drawer_->Textures().PeakBytes()};
    }
    // The drawn art's picture set the window draws from (1 or 2, see ArtPictures).
    int ArtSet() const { return windowArtSet_; }
    // How many frames have been shown in the window.
    std::uint64_t Presented() const { return presented_; }
    FrameStats& FrameStatistics() { return frameStats_; }
    SDL_Window* Window() const { return window_; }

    static constexpr double kPictureBudgetSeconds = 0.018;
    static constexpr int kMaxUnfinishedFrames = 3;

  private:
    SdlWindowBackend(World& world, WindowSettings settings, SDL_Window* window, SDL_Renderer* renderer);

    // Events, the world's step by `delta` and the frame's records, from a frame that began at `start`.
    void StepFrame(double start, double delta);
    void PumpEvents();
    void Handle(const SDL_Event& event);
    // The draw phase: draws and presents the frame unless it looks the same as the one on screen.
    void DrawFrame() override;
    // False when the frame was left unfinished (see kPictureBudgetSeconds) and nothing was presented.
    bool DrawAndPresent();
    // Draws `list` into the window's own pixels, letterboxed, without presenting it; false when making its
    // pictures ran past `deadline` (see SdlDrawer::Draw).
    bool DrawToWindow(const DrawList& list, double deadline = SdlDrawer::kNoDeadline);
    // The window's windowed rectangle and its frame, as they are now.
    void RememberWindowedRectangle();
    // The texture of the view's size that screenshots are drawn into, made on first use; nullptr when SDL
    // refuses.
    SDL_Texture* FrameTexture();

    World& world_;
    WindowSettings settings_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* frame_ = nullptr;
    FontSet fonts_;
    std::unique_ptr<SdlDrawer> drawer_;
    SdlInputBridge input_;
    FramePacer pacer_;
    FrameStats frameStats_;
    StatsOverlay overlay_;
    DrawList list_;
    DrawList onScreen_;
    DrawList scaled_;                     // the frame at the window's resolution, when that is not the view's
    bool latestOnScreen_ = false;         // whether the last draw phase's list is onScreen_ (else list_)
    std::size_t latestGameCommands_ = 0;  // its commands before the statistics line
    bool drawnOnce_ = false;
    bool mustRedraw_ = true;
    WindowPlacement windowed_;  // the drawing area's rectangle, as SDL places and reports windows
    SDL_Point frameCorner_{};   // the window manager's frame: its left and top widths, kept while windowed
    double frameStart_ = 0;     // on SdlDrawer::SecondsNow's clock
    int unfinishedFrames_ = 0;  // in a row, each leaving the previous frame on screen
    std::uint64_t presented_ = 0;
    int windowArtSet_ = 1;
};

}  // namespace engine
