#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/sdl/texture_cache.h"

namespace engine {

// Textures made for the frame being drawn that are not in the cache (yet). A texture that is asked for
// again, in the same frame or the next, is moved into the cache; one that is not (the picture of a size or
// an angle being animated) is destroyed when the frame after it begins, so it never pushes the glyphs out
// of the cache and each picture is still made only once.
class TransientTextures {
  public:
    explicit TransientTextures(TextureCache& cache) : cache_(cache) {}
    ~TransientTextures();
    TransientTextures(const TransientTextures&) = delete;
    TransientTextures& operator=(const TransientTextures&) = delete;

    // Starts a frame: textures made before the previous frame and not asked for since are destroyed.
    void BeginFrame();
    // The texture under `key` from the cache or, moved into the cache now, from the textures held here;
    // nullptr when neither has it.
    const CachedTexture* Find(const std::string& key);
    // Keeps a texture just made under `key` (which neither the cache nor this holds) and hands it out. It
    // stays valid until the frame after next begins or it moves into the cache.
    const CachedTexture* Hold(const std::string& key, CachedTexture texture);

    std::size_t Count() const { return held_.size(); }

  private:
    struct Held {
        CachedTexture texture;
        std::uint64_t frame;
    };

    TextureCache& cache_;
    std::unordered_map<std::string, Held> held_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
