#include "engine/sdl/texture_cache.h"

#include <iterator>

#include "engine/core/log.h"

namespace engine {
namespace {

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
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) {
        log::Error("cannot make a {}x{} texture: {}", surface->w, surface->h, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, surface->w, surface->h};
}

TextureCache::~TextureCache() {
    Clear();
}

std::size_t TextureCache::BytesOf(const CachedTexture& texture) {
    constexpr std::size_t kBytesPerPixel = 4;
    return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) *
           kBytesPerPixel;
}

const CachedTexture* TextureCache::Find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    order_.splice(order_.begin(), order_, found->second);
    return &found->second->texture;
}

const CachedTexture* TextureCache::Insert(const std::string& key, CachedTexture texture) {
    if (const auto existing = entries_.find(key); existing != entries_.end()) {
        Remove(existing->second);
    }
    order_.push_front({key, texture});
    entries_.emplace(key, order_.begin());
    bytes_ += BytesOf(texture);
    EvictOverBudget();
    return &order_.front().texture;
}

void TextureCache::EvictOverBudget() {
    while (bytes_ > budgetBytes_ && order_.size() > 1) {
        Remove(std::prev(order_.end()));
        ++evictions_;
    }
}

void TextureCache::Remove(Order::iterator entry) {
    bytes_ -= BytesOf(entry->texture);
    Release(entry->texture);
    entries_.erase(entry->key);
    order_.erase(entry);
}

void TextureCache::Clear() {
    for (const Entry& entry : order_) {
        Release(entry.texture);
    }
    order_.clear();
    entries_.clear();
    bytes_ = 0;
}

}  // namespace engine
