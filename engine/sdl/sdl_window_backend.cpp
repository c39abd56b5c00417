#include "engine/sdl/sdl_window_backend.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/png_file.h"

namespace engine {
namespace {

double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        log::Warning("no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return renderer;
}

Vec2 SizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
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
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        return fail("cannot open the window");
    }
    SDL_Renderer* renderer = CreateRenderer(window);
    if (renderer == nullptr) {
        SDL_DestroyWindow(window);
        return fail("cannot draw in the window");
    }
    SDL_Texture* frame =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(settings.view.x), static_cast<int>(settings.view.y));
    if (frame == nullptr) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return fail("cannot make the frame texture");
    }
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    log::Info("window open, drawing with the {} renderer", info.name);
    return std::unique_ptr<SdlWindowBackend>(
        new SdlWindowBackend(world, std::move(settings), window, renderer, frame));
}

SdlWindowBackend::SdlWindowBackend(World& world, WindowSettings settings, SDL_Window* window,
                                   SDL_Renderer* renderer, SDL_Texture* frame)
    : world_(world),
      settings_(std::move(settings)),
      window_(window),
      renderer_(renderer),
      frame_(frame),
      drawer_(std::make_unique<SdlDrawer>(renderer, fonts_)),
      input_(world) {
    world_.input().SetScreenSize(settings_.view);
    world_.SetFrameDrawer(this);
}

SdlWindowBackend::~SdlWindowBackend() {
    if (world_.Drawer() == this) {
        world_.SetFrameDrawer(nullptr);
    }
    drawer_.reset();
    SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void SdlWindowBackend::RunFrame() {
    const double delta = pacer_.BeginFrame(SecondsNow(), world_.time().targetFrameRate);
    PumpEvents();
    world_.input().SetScreenSize(settings_.view);
    world_.Step(delta);
    if (world_.application().QuitRequested()) {
        return;
    }
    const double sleep = pacer_.SleepAfterFrame(SecondsNow());
    if (sleep > 0) {
        SDL_Delay(static_cast<Uint32>(sleep * 1000));
    }
}

void SdlWindowBackend::PumpEvents() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    input_.SetWindowSize(SizeOf(width, height));
    input_.SetLetterbox(Letterbox::Fit(SizeOf(width, height), settings_.view));
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        input_.Handle(event);
    }
}

void SdlWindowBackend::DrawFrame() {
    if (world_.application().QuitRequested()) {
        return;
    }
    DrawView();
    Present();
}

void SdlWindowBackend::DrawView() {
    world_.Module<Renderer>().BuildDrawList(settings_.view, list_);
    SDL_SetRenderTarget(renderer_, frame_);
    drawer_->Draw(list_, settings_.view);
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlWindowBackend::Present() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Letterbox box = Letterbox::Fit(SizeOf(width, height), settings_.view);
    const SDL_FRect dest{box.offset.x, box.offset.y, settings_.view.x * box.scale,
                         settings_.view.y * box.scale};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopyF(renderer_, frame_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
}

std::string SdlWindowBackend::Screenshot(const std::string& file) {
    const int width = static_cast<int>(settings_.view.x);
    const int height = static_cast<int>(settings_.view.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (shot == nullptr) {
        return std::string("cannot make the screenshot picture: ") + SDL_GetError();
    }
    // The frame texture keeps the last frame however often the window was presented since.
    SDL_SetRenderTarget(renderer_, frame_);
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
