// The SDL2_image functions the engine and the platform call, each forwarded to libSDL2_image opened on the
// first call (see engine/core/shared_library.h): a run that reads and writes no picture never maps it, nor
// the PNG, JPEG, TIFF and WebP libraries. The declarations are SDL2_image's own header.
#include <SDL_image.h>

#include "engine/core/shared_library.h"

namespace {

const engine::SharedLibrary& Sdl2Image() {
    static const engine::SharedLibrary library("libSDL2_image-2.0.so.0");
    return library;
}

}  // namespace

extern "C" {

int IMG_Init(int flags) {
    return ENGINE_CALL_LIBRARY(Sdl2Image(), IMG_Init, flags);
}

SDL_Surface* IMG_LoadJPG_RW(SDL_RWops* src) {
    return ENGINE_CALL_LIBRARY(Sdl2Image(), IMG_LoadJPG_RW, src);
}

SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* src) {
    return ENGINE_CALL_LIBRARY(Sdl2Image(), IMG_LoadPNG_RW, src);
}

void IMG_Quit() {
    ENGINE_CALL_LIBRARY(Sdl2Image(), IMG_Quit);
}

int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
    return ENGINE_CALL_LIBRARY(Sdl2Image(), IMG_SavePNG_RW, surface, dst, freedst);
}

}  // extern "C"
