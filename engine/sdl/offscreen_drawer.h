#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/sdl_drawer.h"

namespace engine {

// Draws frames without a window: SDL's software renderer into an RGB888 surface. The result is the same
// bytes on every run, which makes it the source of screenshots in headless runs and of pixel tests.
// Needs an SdlSession.
class OffscreenDrawer {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // The drawer, or nullptr with `error` naming what SDL refused.
    static std::unique_ptr<OffscreenDrawer> Create(int width = kDefaultWidth, int height = kDefaultHeight,
                                                   std::string* error = nullptr, FontFiles fonts = {});
    ~OffscreenDrawer();
    OffscreenDrawer(const OffscreenDrawer&) = delete;
    OffscreenDrawer& operator=(const OffscreenDrawer&) = delete;

    // See SdlDrawer::Draw: false when the frame was left unfinished at `deadline`.
    bool Draw(const DrawList& list, double deadline = SdlDrawer::kNoDeadline);
    // Writes the last frame drawn as a PNG; returns an error text naming the file, empty on success.
    std::string SavePng(const std::string& file) const;

    Vec2 Size() const;
    // The pixel at (x, y) of the last frame; opaque black outside the picture.
    SDL_Color PixelAt(int x, int y) const;
    // The last frame's pixels, row after row (RGB888 in 32-bit words).
    const SDL_Surface& Surface() const { return *surface_; }
    const DrawStats& Stats() const { return drawer_->Stats(); }
    const TextureCache& Textures() const { return drawer_->Textures(); }
    // Where the drawn art is read from and which set (see ArtPictures).
    ArtPictures& Art() { return drawer_->Art(); }

  private:
    OffscreenDrawer(SDL_Surface* surface, SDL_Renderer* renderer, FontFiles fonts);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    FontSet fonts_;
    std::unique_ptr<SdlDrawer> drawer_;
};

}  // namespace engine
