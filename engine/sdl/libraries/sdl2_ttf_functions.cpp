// The SDL2_ttf functions the engine calls, each forwarded to libSDL2_ttf opened on the first call (see
// engine/core/shared_library.h): a headless run that measures no text never maps it, nor FreeType and
// HarfBuzz. The declarations are SDL2_ttf's own header.
#include <SDL_ttf.h>

#include "engine/core/shared_library.h"

namespace {

const engine::SharedLibrary& Sdl2Ttf() {
    static const engine::SharedLibrary library("libSDL2_ttf-2.0.so.0");
    return library;
}

}  // namespace

extern "C" {

void TTF_CloseFont(TTF_Font* font) {
    ENGINE_CALL_LIBRARY(Sdl2Ttf(), TTF_CloseFont, font);
}

int TTF_FontHeight(const TTF_Font* font) {
    return ENGINE_CALL_LIBRARY(Sdl2Ttf(), TTF_FontHeight, font);
}

int TTF_FontLineSkip(const TTF_Font* font) {
    return ENGINE_CALL_LIBRARY(Sdl2Ttf(), TTF_FontLineSkip, font);
}

int TTF_Init() {
    return ENGINE_CALL_LIBRARY(Sdl2Ttf(), TTF_Init);
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    return ENGINE_CALL_LIBRARY(Sdl2Ttf(), TTF_OpenFont, file, ptsize);
}

void TTF_Quit() {
    ENGINE_CALL_LIBRARY(Sdl2Ttf(), TTF_Quit);
}

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    return ENGINE_CALL_LIBRARY(Sdl2Ttf(), TTF_RenderUTF8_Blended, font, text, fg);
}

int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
    return ENGINE_CALL_LIBRARY(Sdl2Ttf(), TTF_SizeUTF8, font, text, w, h);
}

}  // extern "C"
