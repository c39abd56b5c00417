/*
 * Picks a PNG set by view scale, then reads and decodes one picture from it into a new surface.
 */
#include "engine/sdl/art_pictures.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.h"

namespace engine {

int ArtPictures::SetFor(float viewScale) {
    // Strictly greater: 1.25 itself stays on set 1, while 1920 / 1280 = 1.5 takes set 2.
    return viewScale > kLargerSetFrom ? 2 : 1;
}

std::filesystem::path ArtPictures::FileOf(const std::string& id) const {
    return folder_ / (std::to_string(set_) + "x") / (id + ".png");
}

SDL_Surface* ArtPictures::Load(const std::string& id) {
    const std::filesystem::path file = FileOf(id);
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    SDL_Surface* surface = nullptr;
    if (!bytes.empty()) {
        // SDL reads `bytes` in place, so the vector must outlive this stream; the PNG loader
        // leaves closing it to us.
        if (SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
            surface = IMG_LoadPNG_RW(memory);
            SDL_RWclose(memory);
        }
    }
    // `second` is true only on a path's first insertion, so repeated failures log once.
    if (surface == nullptr && reported_.insert(file.string()).second) {
        log::Error("picture '{}' cannot be read from {}: {}; it is not drawn", id, file.string(),
                   bytes.empty() ? "no such file" : SDL_GetError());
    }
    return surface;
}

}  // namespace engine
