/*
 * Runs the game in an SDL window: a frame pumps the window's events into the input, steps the
 * world and records how long that took. The world is given this object as its frame drawer, and
 * DrawFrame builds the draw list, compares it with the one on screen and presents only when
 * something changed. list_ holds the list being built and onScreen_ the one last presented;
 * mustRedraw_ forces a draw when the window's pixels can't be relied on. Screenshots reuse those
 * lists and the same drawer, so drawing to the window sets the art scale anew each time.
 */
#include "engine/sdl/sdl_window_backend.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/process_usage.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/render/scaled_draw_list.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/window_renderer.h"

namespace engine {
namespace {

Vec2 SizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A display that SDL cannot measure is left out, so the list can be empty.
std::vector<SDL_Rect> UsableDisplayAreas() {
    std::vector<SDL_Rect> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(display, &area) == 0) {
            areas.push_back(area);
        }
    }
    return areas;
}

// The window as the player left it, fitted to today's displays; centred at the settings' size without.
WindowPlacement OpeningPlacement(const WindowSettings& settings) {
    // SDL_WINDOWPOS_CENTERED is a marker and not a coordinate; the real position is read back by
    // RememberWindowedRectangle once the window is open.
    if (!settings.placement) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height, false};
    }
    return FitToDisplays(*settings.placement, UsableDisplayAreas());
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(World& world, WindowSettings settings,
                                                         std::string* error) {
    auto fail = [error](const std::string& what) {
        if (error != nullptr) {
            *error = what + ": " + SDL_GetError();
        }
        return nullptr;
    };
    // The window opens at its windowed rectangle and then goes full screen the way the full-screen key
    // does, so leaving full screen finds that rectangle on every window system.
    const WindowPlacement placement = OpeningPlacement(settings);
    // With high DPI allowed, the renderer's output can have more pixels than the window has
    // points. Events are therefore placed with SDL_GetWindowSize and drawing with
    // SDL_GetRendererOutputSize.
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), placement.x, placement.y, placement.width,
                                          placement.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        return fail("cannot open the window");
    }
    // The view laid out at half its size still shows every dialog whole.
    SDL_SetWindowMinimumSize(window, kSmallestWindowWidth, kSmallestWindowHeight);
    SDL_Renderer* renderer =
        settings.makeRenderer ? settings.makeRenderer(window) : CreateWindowRenderer(window);
    if (renderer == nullptr) {
        // No backend owns the window yet, so it is destroyed here; once the backend is
        // constructed, its destructor does that.
        SDL_DestroyWindow(window);
        return fail("cannot draw in the window");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    log::Info("window open, drawing with the {} renderer", info.name);
    auto backend =
        std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(world, std::move(settings), window, renderer));
    // The constructor has stored the windowed rectangle by now, which is what leaving full screen
    // goes back to.
    if (placement.fullScreen) {
        backend->ToggleFullScreen();
    }
    return backend;
}

SdlWindowBackend::SdlWindowBackend(World& world, WindowSettings settings, SDL_Window* window,
                                   SDL_Renderer* renderer)
    : world_(world),
      settings_(std::move(settings)),
      window_(window),
      renderer_(renderer),
      drawer_(std::make_unique<SdlDrawer>(renderer, fonts_)),
      input_(world) {
    RememberWindowedRectangle();
    drawer_->Art().SetFolder(settings_.artFolder);
    InputOf(world_).SetScreenSize(settings_.view);
    // The world can ask for frames from here on, so this comes after the drawer, art folder and
    // screen size are set.
    world_.SetFrameDrawer(this);
}

SdlWindowBackend::~SdlWindowBackend() {
    // Another drawer may have taken this one's place in the world, and it must stay.
    if (world_.Drawer() == this) {
        world_.SetFrameDrawer(nullptr);
    }
    // The drawer and the frame texture depend on the renderer, so both go before it. Left to the
    // member's own destruction, the drawer would go only after this body had destroyed the
    // renderer.
    drawer_.reset();
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
    }
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void SdlWindowBackend::RunFrame() {
    const double start = SdlDrawer::SecondsNow();
    StepFrame(start, pacer_.BeginFrame(start, world_.time().targetFrameRate));
    if (world_.application().QuitRequested()) {
        return;
    }
    const double sleep = pacer_.SleepAfterFrame(SdlDrawer::SecondsNow());
    if (settings_.sleepsOutFrames && sleep > 0) {
        // Seconds become whole milliseconds, rounded down: 0.0123 asks for 12. A rest below one
        // millisecond asks for 0.
        SDL_Delay(static_cast<Uint32>(sleep * 1000));
    }
}

// Steps the world by exactly `seconds`, whatever the real time passed, with no pacing and no
// sleep.
void SdlWindowBackend::RunFrameOf(double seconds) {
    StepFrame(SdlDrawer::SecondsNow(), seconds);
}

void SdlWindowBackend::StepFrame(double start, double delta) {
    const double processorStart = ThreadCpuSeconds();
    // DrawAndPresent counts its deadline from here, so time spent on events and on the step leaves
    // less for making pictures.
    frameStart_ = start;
    PumpEvents();
    InputOf(world_).SetScreenSize(settings_.view);
    world_.Step(delta);
    if (world_.application().QuitRequested()) {
        return;
    }
    // Handled between steps, so the window does not change mode while the world is being updated.
    if (InputOf(world_).GetKeyDown(Key::FullScreen)) {
        ToggleFullScreen();
    }
    const double end = SdlDrawer::SecondsNow();
    frameStats_.Record(end - start);
    frameStats_.RecordProcessor(ThreadCpuSeconds() - processorStart);
    overlay_.Record(end - start, end);
}

void SdlWindowBackend::PumpEvents() {
    int width = 0;
    int height = 0;
    // Measured once before polling, so that all events of one pump are placed with the same window
    // size and letterbox.
    SDL_GetWindowSize(window_, &width, &height);
    input_.SetWindowSize(SizeOf(width, height));
    input_.SetLetterbox(Letterbox::Fit(SizeOf(width, height), settings_.view));
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void SdlWindowBackend::Handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        // Exposed, resized, moved, shown, focused: the window system may have lost or scaled the pixels.
        mustRedraw_ = true;
        const bool placed =
            event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        // The rectangle of a full-screen window must not replace the windowed one, which is needed
        // to go back.
        if (placed && !windowed_.fullScreen) {
            RememberWindowedRectangle();
        }
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && event.key.repeat == 0) {
        overlay_.Toggle();
    }
    input_.Handle(event);
}

void SdlWindowBackend::DrawFrame() {
    if (world_.application().QuitRequested()) {
        return;
    }
    world_.Module<Renderer>().BuildDrawList(settings_.view, list_);
    // Counted before the overlay adds its own commands, so that Screenshot can cut them off: with
    // 120 game commands and 8 from the overlay, it keeps the first 120.
    latestGameCommands_ = list_.commands.size();
    overlay_.AppendTo(list_, settings_.view);
    drawnOnce_ = true;
    // Tells the screenshots where the newest list is: in list_ until it has been presented, in
    // onScreen_ after the swap below.
    latestOnScreen_ = false;
    if (!mustRedraw_ && LooksTheSame(list_, onScreen_)) {
        return;
    }
    // When the frame is held back, onScreen_ and mustRedraw_ stay as they are. The window keeps
    // its last picture, and the next frame is compared with what is really shown.
    if (!DrawAndPresent()) {
        ++unfinishedFrames_;
        frameStats_.RecordHeldBack();
        return;
    }
    unfinishedFrames_ = 0;
    // The list on screen is kept for the next comparison; the other one's storage is reused.
    std::swap(list_, onScreen_);
    latestOnScreen_ = true;
    mustRedraw_ = false;
}

bool SdlWindowBackend::DrawAndPresent() {
    // After kMaxUnfinishedFrames held-back frames in a row the deadline is lifted, so a scene with
    // many new pictures still gets shown, at the price of one long frame.
    const double deadline = unfinishedFrames_ < kMaxUnfinishedFrames ? frameStart_ + kPictureBudgetSeconds
                                                                     : SdlDrawer::kNoDeadline;
    if (!DrawToWindow(list_, deadline)) {
        return false;
    }
    SDL_RenderPresent(renderer_);
    ++presented_;
    return true;
}

bool SdlWindowBackend::DrawToWindow(const DrawList& list, double deadline) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Vec2 output = SizeOf(width, height);
    // At exactly the view's size there are no bars and nothing to scale, so the list is drawn as
    // it is.
    if (output.x == settings_.view.x && output.y == settings_.view.y) {
        drawer_->Art().SetViewScale(1);
        windowArtSet_ = drawer_->Art().Set();
        return drawer_->Draw(list, settings_.view, deadline);
    }
    // Drawn at the window's own resolution inside the letterbox, so that a larger window is as sharp as
    // its pixels allow; the bars stay black.
    const Letterbox box = Letterbox::Fit(output, settings_.view);
    // With a scale of 1.5 and an offset of 0, 60, a 1280 × 720 view covers 1920 × 1080 pixels
    // starting 60 down.
    const SDL_Rect area{static_cast<int>(std::lround(box.offset.x)),
                        static_cast<int>(std::lround(box.offset.y)),
                        static_cast<int>(std::lround(settings_.view.x * box.scale)),
                        static_cast<int>(std::lround(settings_.view.y * box.scale))};
    ScaleDrawList(list, box.scale, scaled_);
    drawer_->Art().SetViewScale(box.scale);
    // Kept apart from the drawer's current choice, since Screenshot switches the art to scale 1
    // for its own drawing.
    windowArtSet_ = drawer_->Art().Set();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // SDL counts drawing positions from the viewport's corner, so the scaled list needs no offset
    // added.
    SDL_RenderSetViewport(renderer_, &area);
    const bool finished = drawer_->Draw(scaled_, SizeOf(area.w, area.h), deadline);
    // The branch for an unscaled view sets no viewport of its own and relies on the whole output
    // being in use.
    SDL_RenderSetViewport(renderer_, nullptr);
    return finished;
}

WindowPlacement SdlWindowBackend::Placement() const {
    // SDL reports where the drawing area is, but a new window is placed by its frame's corner: storing the
    // drawing area would move the window by the frame at every start.
    SDL_Point frame = frameCorner_;
    int top = 0;
    int left = 0;
    // In full screen the window's current borders say nothing about the windowed frame, so the
    // remembered corner is used. Example: a drawing area at 108, 131 with borders of 8 left and 31
    // top is stored as 100, 100.
    if (!windowed_.fullScreen && SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        frame = {left, top};
    }
    WindowPlacement placement = windowed_;
    placement.x -= frame.x;
    placement.y -= frame.y;
    return placement;
}

void SdlWindowBackend::RememberWindowedRectangle() {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    int top = 0;
    int left = 0;
    // If the borders cannot be read, the corner remembered earlier stays.
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        frameCorner_ = {left, top};
    }
}

void SdlWindowBackend::ToggleFullScreen() {
    const bool fullScreen = !windowed_.fullScreen;
    // The state changes only after SDL agrees, so a failed switch leaves the flag matching the
    // window.
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warning("cannot {} full screen: {}", fullScreen ? "go" : "leave", SDL_GetError());
        return;
    }
    // The move and size events of the switch are polled later. On the way into full screen, Handle
    // then finds this flag set and leaves the windowed rectangle alone.
    windowed_.fullScreen = fullScreen;
    if (!fullScreen) {
        // Not every window system gives the rectangle back by itself.
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    mustRedraw_ = true;
}

// Makes the view-sized render target on first use and keeps it until the destructor. After a
// failure frame_ stays null, so the next call tries again.
SDL_Texture* SdlWindowBackend::FrameTexture() {
    if (frame_ == nullptr) {
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   static_cast<int>(settings_.view.x), static_cast<int>(settings_.view.y));
        if (frame_ == nullptr) {
            log::Error("cannot make the frame texture: {}", SDL_GetError());
            return nullptr;
        }
    }
    return frame_;
}

// Saves the window at its output size, bars included, by drawing the newest list into it again;
// before the first DrawFrame the list is built here.
std::string SdlWindowBackend::WindowScreenshot(const std::string& file) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (shot == nullptr) {
        return std::string("cannot make the screenshot picture: ") + SDL_GetError();
    }
    DrawList list;
    if (drawnOnce_) {
        list = latestOnScreen_ ? onScreen_ : list_;
    } else {
        world_.Module<Renderer>().BuildDrawList(settings_.view, list);
    }
    // Read back before anything is presented; the next frame draws the window again.
    DrawToWindow(list);
    mustRedraw_ = true;
    std::string failure;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch) != 0) {
        failure = std::string("cannot read the window back: ") + SDL_GetError();
    } else {
        failure = SavePngFile(*shot, file);
    }
    SDL_FreeSurface(shot);
    return failure;
}

// Saves the game's picture at the view's size, whatever the window's size, by drawing into a
// texture and leaving out the overlay.
std::string SdlWindowBackend::Screenshot(const std::string& file) {
    SDL_Texture* frame = FrameTexture();
    if (frame == nullptr) {
        return std::string("cannot make the frame texture: ") + SDL_GetError();
    }
    const int width = static_cast<int>(settings_.view.x);
    const int height = static_cast<int>(settings_.view.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (shot == nullptr) {
        return std::string("cannot make the screenshot picture: ") + SDL_GetError();
    }
    // Drawn afresh: the window may not have drawn the latest frames, and its copy carries the statistics.
    DrawList list;
    if (drawnOnce_) {
        list = latestOnScreen_ ? onScreen_ : list_;
        // The list is a copy, so cutting the overlay's commands off leaves list_ and onScreen_
        // whole for the next comparison.
        list.commands.resize(latestGameCommands_);
    } else {
        world_.Module<Renderer>().BuildDrawList(settings_.view, list);  // the scene as it was booted
    }
    SDL_SetRenderTarget(renderer_, frame);
    drawer_->Art().SetViewScale(1);
    // Without a deadline the drawing is not cut short for new pictures.
    drawer_->Draw(list, settings_.view);
    // Pixels are read from the current target, so this has to happen before the target goes back
    // to the window.
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    std::string failure;
    if (read != 0) {
        failure = std::string("cannot read the frame back: ") + SDL_GetError();
    } else {
        failure = SavePngFile(*shot, file);
    }
    SDL_FreeSurface(shot);
    return failure;
}

}  // namespace engine
