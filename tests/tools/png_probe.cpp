// `png_probe FILE` prints a PNG's width and height and how many black rows bar its picture at the top and
// at the bottom, read down the middle column: "W H TOP BOTTOM". The window tests check letterboxing with it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace {

bool BlackAt(SDL_Surface* picture, int x, int y) {
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4, sizeof pixel);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(pixel, picture->format, &r, &g, &b);
    return r == 0 && g == 0 && b == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_probe FILE\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (picture == nullptr) {
        std::fprintf(stderr, "png_probe: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const int middle = picture->w / 2;
    int top = 0;
    while (top < picture->h && BlackAt(picture, middle, top)) {
        ++top;
    }
    int bottom = 0;
    while (bottom < picture->h - top && BlackAt(picture, middle, picture->h - 1 - bottom)) {
        ++bottom;
    }
    std::printf("%d %d %d %d\n", picture->w, picture->h, top, bottom);
    SDL_FreeSurface(picture);
    return 0;
}
