/*
 * Renders a draw list into a memory surface that a software renderer targets, then lets callers
 * read that surface as pixels or save it as a PNG. Creation either yields surface and renderer
 * together or nothing. After that each frame goes through the SdlDrawer and is flushed, and the
 * readers look straight at the surface.
 */
#include "engine/sdl/offscreen_drawer.h"

#include <cstring>

#include "engine/sdl/png_file.h"

namespace engine {

std::unique_ptr<OffscreenDrawer> OffscreenDrawer::Create(int width, int height, std::string* error,
                                                         FontFiles fonts) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        if (error != nullptr) {
            *error = std::string("cannot make an offscreen ") + std::to_string(width) + "x" +
                     std::to_string(height) + " picture to draw into: " + SDL_GetError();
        }
        // Reached when either step failed; freeing a null surface does nothing, and the error text
        // was taken before this call.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenDrawer>(new OffscreenDrawer(surface, renderer, std::move(fonts)));
}

OffscreenDrawer::OffscreenDrawer(SDL_Surface* surface, SDL_Renderer* renderer, FontFiles fonts)
    : surface_(surface),
      renderer_(renderer),
      fonts_(std::move(fonts)),
      drawer_(std::make_unique<SdlDrawer>(renderer, fonts_)) {}

OffscreenDrawer::~OffscreenDrawer() {
    // Textures belong to the renderer: they go first.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Vec2 OffscreenDrawer::Size() const {
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

bool OffscreenDrawer::Draw(const DrawList& list, double deadline) {
    const bool finished = drawer_->Draw(list, Size(), deadline);
    // SDL may queue render commands; without the flush PixelAt and SavePng could read the surface
    // before they are carried out.
    SDL_RenderFlush(renderer_);
    return finished;
}

std::string OffscreenDrawer::SavePng(const std::string& file) const {
    return SavePngFile(*surface_, file);
}

SDL_Color OffscreenDrawer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 255};
    }
    // Rows are pitch bytes apart, which may exceed width times 4, so y steps by pitch.
    const auto* row =
        static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    SDL_Color color{};
    // The format has no alpha bits, so SDL reports alpha as 255.
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

}  // namespace engine
