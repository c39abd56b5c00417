#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::testkit {

// Pictures encoded the way a server would send them, made at test time with SDL_image.
enum class PictureFile { Png, Jpeg, Bmp };

// A `width` × `height` picture whose pixel (x, y) has red x, green y, blue 7 and alpha 255 (mod 256),
// unless `noise` fills it with pseudo-random colours that compress badly.
inline std::string EncodedPicture(int width, int height, PictureFile file = PictureFile::Png,
                                  bool noise = false) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            row[4 * x + 0] = noise ? static_cast<std::uint8_t>(state >> 24) : static_cast<std::uint8_t>(x);
            row[4 * x + 1] = noise ? static_cast<std::uint8_t>(state >> 16) : static_cast<std::uint8_t>(y);
            row[4 * x + 2] = noise ? static_cast<std::uint8_t>(state >> 8) : 7;
            row[4 * x + 3] = 255;
        }
    }
    std::vector<char> buffer(static_cast<std::size_t>(width) * height * 5 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    switch (file) {
        case PictureFile::Png:
            IMG_SavePNG_RW(surface, out, 0);
            break;
        case PictureFile::Jpeg:
            IMG_SaveJPG_RW(surface, out, 0, 90);
            break;
        case PictureFile::Bmp:
            SDL_SaveBMP_RW(surface, out, 0);
            break;
    }
    const auto written = static_cast<std::size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), written);
}

// The bytes of `picture` with the PNG header's width and height (its IHDR) replaced; the chunk's checksum
// no longer matches, which a decoder that read it would notice.
inline std::string WithPngSize(std::string picture, std::uint32_t width, std::uint32_t height) {
    for (int k = 0; k < 4; ++k) {
        picture[16 + k] = static_cast<char>(width >> (24 - 8 * k));
        picture[20 + k] = static_cast<char>(height >> (24 - 8 * k));
    }
    return picture;
}

}  // namespace platform::testkit
