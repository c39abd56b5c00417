/*
 * Converts SDL surfaces to ARGB textures, records which of their pixels matter, and keeps the
 * textures by key within a byte budget. MakeTexture brings the pixels into one format, uploads
 * them and scans the same pixels for coverage. The cache pairs a list ordered by use with a map
 * from key to list position; the two and the byte total must change together. Find moves an entry
 * to the front, while Insert adds there and evicts from the back.
 */
#include "engine/sdl/texture_cache.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// The pixels of an RGBA32 picture in BGRA32 order, rows packed.
std::vector<std::uint8_t> BgraFromRgba(const SDL_Surface& surface) {
    const auto rowBytes = static_cast<std::size_t>(surface.w) * 4;
    std::vector<std::uint8_t> bytes(rowBytes * static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y) {
        // Rows are copied one by one because the surface's pitch may exceed the row's pixels: a
        // 3-pixel row takes 12 bytes even if the pitch is 16.
        std::memcpy(
            bytes.data() + rowBytes * static_cast<std::size_t>(y),
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
            rowBytes);
    }
    SwapRedAndBlue(bytes);
    return bytes;
}

struct Coverage {
    bool opaque = true;
    SDL_Rect visible{};
};

// Whether every pixel is opaque, and the rectangle of the pixels that are not fully transparent.
Coverage CoverageOf(const SDL_Surface& argb) {
    Coverage coverage;
    // The bounds start inside out, so the first visible pixel sets all four; with none, `right`
    // stays below `left`.
    int left = argb.w;
    int right = -1;
    int top = argb.h;
    int bottom = -1;
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(argb.pixels) + static_cast<std::ptrdiff_t>(y) * argb.pitch;
        for (int x = 0; x < argb.w; ++x) {
            Uint32 pixel = 0;
            // Read as a native 32-bit value, ARGB8888 has its alpha in the top byte on any byte
            // order.
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            const Uint32 alpha = pixel >> 24;
            coverage.opaque = coverage.opaque && alpha == SDL_ALPHA_OPAQUE;
            if (alpha != SDL_ALPHA_TRANSPARENT) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left) {
        // Both bounds are inclusive, hence the + 1: columns 2 to 5 give a width of 4. A fully
        // transparent picture keeps the empty rectangle, which VisibleArea answers with the whole
        // texture.
        coverage.visible = {left, top, right - left + 1, bottom - top + 1};
    }
    return coverage;
}

void Release(const CachedTexture& texture) {
    if (texture.texture != nullptr) {
        SDL_DestroyTexture(texture.texture);
    }
}

}  // namespace

CachedTexture MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    // SDL's software renderer blends ARGB pictures onto the window's XRGB pixels on its quickest path
    // (a third faster than RGBA ones), so every picture is uploaded as ARGB.
    SDL_Surface* argb = nullptr;
    // Declared outside the branches because the surface made from it only borrows its bytes, which
    // must live until that surface is freed.
    std::vector<std::uint8_t> reordered;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        argb = surface;
    } else if (surface->format->format == SDL_PIXELFORMAT_RGBA32 &&
               SDL_PIXELFORMAT_BGRA32 == SDL_PIXELFORMAT_ARGB8888) {
        reordered = BgraFromRgba(*surface);
        argb = SDL_CreateRGBSurfaceWithFormatFrom(reordered.data(), surface->w, surface->h, 32,
                                                  surface->w * 4, SDL_PIXELFORMAT_ARGB8888);
    } else {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    if (argb == nullptr) {
        log::Error("cannot reorder a {}x{} picture: {}", surface->w, surface->h, SDL_GetError());
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, argb);
    // Scanned before the converted surface is freed below.
    const Coverage coverage = CoverageOf(*argb);
    if (argb != surface) {
        SDL_FreeSurface(argb);
    }
    if (texture == nullptr) {
        log::Error("cannot make a {}x{} texture: {}", surface->w, surface->h, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, surface->w, surface->h, coverage.opaque, coverage.visible};
}

SDL_Rect VisibleArea(const CachedTexture& texture) {
    if (SDL_RectEmpty(&texture.visible)) {
        return {0, 0, texture.width, texture.height};
    }
    return texture.visible;
}

void SwapRedAndBlue(std::span<std::uint8_t> rgba) {
    // A trailing group of fewer than four bytes is left alone: with 10 bytes, only the pixels at 0
    // and 4 are swapped.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        std::swap(rgba[i], rgba[i + 2]);
    }
}

TextureCache::~TextureCache() {
    Clear();
}

std::size_t TextureCache::BytesOf(const CachedTexture& texture) {
    constexpr std::size_t kBytesPerPixel = 4;
    // A remembered failure of size 0 by 0 counts as no bytes.
    return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) *
           kBytesPerPixel;
}

const CachedTexture* TextureCache::Find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    // Splicing relinks the node without moving it, so the iterators in `entries_` and pointers to
    // the texture stay valid.
    order_.splice(order_.begin(), order_, found->second);
    return &found->second->texture;
}

const CachedTexture* TextureCache::Insert(const std::string& key, CachedTexture texture) {
    if (const auto existing = entries_.find(key); existing != entries_.end()) {
        // The replaced texture is destroyed at once and does not count as an eviction.
        Remove(existing->second);
    }
    order_.push_front({key, texture});
    entries_.emplace(key, order_.begin());
    bytes_ += BytesOf(texture);
    EvictOverBudget();
    // Taken after eviction, so a brief excess during insertion is not recorded.
    peakBytes_ = std::max(peakBytes_, bytes_);
    return &order_.front().texture;
}

void TextureCache::EvictOverBudget() {
    // The last entry stays even when it alone exceeds the budget: an 80 MB texture in a 64 MB
    // cache remains until another is inserted.
    while (bytes_ > budgetBytes_ && order_.size() > 1) {
        Remove(std::prev(order_.end()));
        ++evictions_;
    }
}

void TextureCache::Remove(Order::iterator entry) {
    bytes_ -= BytesOf(entry->texture);
    Release(entry->texture);
    // The map entry goes first, because the key it is looked up by lives in the list node erased
    // next.
    entries_.erase(entry->key);
    order_.erase(entry);
}

void TextureCache::Clear() {
    for (const Entry& entry : order_) {
        Release(entry.texture);
    }
    order_.clear();
    entries_.clear();
    // The peak and the eviction count run on across a clear.
    bytes_ = 0;
}

}  // namespace engine
