#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_set>

namespace engine {

// The game's drawn pictures, read from the PNG sets the build rasterises from their SVG sources:
// `<folder>/1x/<id>.png` at the size the picture has in the 1280 × 720 view and `<folder>/2x/<id>.png` at
// twice that. A frame drawn at more than kLargerSetFrom times the view's pixels (full screen at
// 1920 × 1080, a high-density display) draws from the larger set, so art is shrunk rather than enlarged.
// A picture is read when first drawn, never before, so a run that draws nothing decodes nothing.
class ArtPictures {
  public:
    static constexpr float kLargerSetFrom = 1.25f;

    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& Folder() const { return folder_; }
    // How many times the view's pixels the next frames are drawn at.
    void SetViewScale(float scale) { set_ = SetFor(scale); }
    // The set drawn from now: 1 or 2.
    int Set() const { return set_; }
    static int SetFor(float viewScale);

    // The file of picture `id` in the current set.
    std::filesystem::path FileOf(const std::string& id) const;
    // A new surface (owned by the caller) holding picture `id` of the current set; nullptr when it cannot
    // be read, which is reported once per file.
    SDL_Surface* Load(const std::string& id);

  private:
    std::filesystem::path folder_;
    int set_ = 1;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
