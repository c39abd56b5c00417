/*
 * Frame counting decides who owns a freshly made texture. Hold stamps it with the current frame, a
 * later Find passes it on to the cache, and BeginFrame or the destructor destroys whatever was
 * never claimed.
 */
#include "engine/sdl/transient_textures.h"

namespace engine {

TransientTextures::~TransientTextures() {
    for (auto& [key, held] : held_) {
        if (held.texture.texture != nullptr) {
            SDL_DestroyTexture(held.texture.texture);
        }
    }
}

void TransientTextures::BeginFrame() {
    ++frame_;
    std::erase_if(held_, [this](const auto& entry) {
        const Held& held = entry.second;
        // A texture held in frame 5 survives the start of frame 6 (5 + 1 >= 6) and goes at the
        // start of frame 7.
        if (held.frame + 1 >= frame_) {
            return false;
        }
        if (held.texture.texture != nullptr) {
            SDL_DestroyTexture(held.texture.texture);
        }
        return true;
    });
}

const CachedTexture* TransientTextures::Find(const std::string& key) {
    if (const CachedTexture* cached = cache_.Find(key)) {
        return cached;
    }
    const auto held = held_.find(key);
    if (held == held_.end()) {
        return nullptr;
    }
    // Copied out first because the erase destroys the entry. Once erased, neither BeginFrame nor
    // the destructor can destroy a texture handed to the cache.
    const CachedTexture texture = held->second.texture;
    held_.erase(held);
    return cache_.Insert(key, texture);
}

const CachedTexture* TransientTextures::Hold(const std::string& key, CachedTexture texture) {
    Held& held = held_[key];
    if (held.texture.texture != nullptr && held.texture.texture != texture.texture) {
        SDL_DestroyTexture(held.texture.texture);
    }
    held = {texture, frame_};
    return &held.texture;
}

}  // namespace engine
