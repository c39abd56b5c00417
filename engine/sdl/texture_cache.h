#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace engine {

// A texture and the size it was made at, in pixels.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully opaque: it may be copied instead of blended (see ApplyTint)
    // The rectangle holding every pixel that is not fully transparent; empty when not known (the whole
    // texture then counts). A turned picture is drawn from it alone: turning costs per pixel turned.
    SDL_Rect visible{};
};

// The part of `texture` worth drawing: its visible rectangle, or the whole texture when that is not known.
SDL_Rect VisibleArea(const CachedTexture& texture);

// Uploads `surface` as an ARGB texture that blends by alpha and scales linearly; the caller keeps the
// surface. A failed upload is logged and gives a texture of nullptr.
CachedTexture MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);
// Turns RGBA32 pixels (bytes R, G, B, A) into BGRA32 ones in place: ARGB8888 on little-endian machines, the
// order MakeTexture uploads without reordering.
void SwapRedAndBlue(std::span<std::uint8_t> rgba);

// Textures made from sprite recipes and text, kept until the byte budget is exceeded; then the least
// recently used ones are destroyed. A texture handed out stays valid until the next `Insert` (which may
// evict), so callers draw with it at once and never keep it.
class TextureCache {
  public:
    // A scene's pictures take 10-25 MB; a full cache keeps a level's resident memory under 150 MB.
    static constexpr std::size_t kDefaultBudgetBytes = 64u << 20;

    explicit TextureCache(std::size_t budgetBytes = kDefaultBudgetBytes) : budgetBytes_(budgetBytes) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture stored under `key`, marked as just used; nullptr when there is none.
    const CachedTexture* Find(const std::string& key);
    // Takes ownership of `texture` (which may be null, to remember a failure) and evicts older entries
    // until the total fits the budget again. The new entry itself is never evicted by its own insertion.
    const CachedTexture* Insert(const std::string& key, CachedTexture texture);
    void Clear();

    std::size_t Count() const { return entries_.size(); }
    std::size_t Bytes() const { return bytes_; }
    // The most the textures held at once since the cache was made.
    std::size_t PeakBytes() const { return peakBytes_; }
    std::size_t Evictions() const { return evictions_; }

  private:
    struct Entry {
        std::string key;
        CachedTexture texture;
    };
    using Order = std::list<Entry>;

    static std::size_t BytesOf(const CachedTexture& texture);
    void EvictOverBudget();
    void Remove(Order::iterator entry);

    std::size_t budgetBytes_;
    std::size_t bytes_ = 0;
    std::size_t peakBytes_ = 0;
    std::size_t evictions_ = 0;
    Order order_;  // most recently used first
    std::unordered_map<std::string, Order::iterator> entries_;
};

}  // namespace engine
