// The SDL2 functions the engine and the platform call, each forwarded to libSDL2 opened on the first call
// (see engine/core/shared_library.h): a headless run that never draws never maps SDL, nor the sound,
// Wayland and X11 libraries SDL is linked to. The declarations, and so the signatures these definitions
// must match, are SDL's own headers. The program links no SDL library, so a function the code starts
// calling is an undefined reference at link time until its forwarder is added here (or beside, for
// SDL2_ttf, SDL2_image, X11 and libcurl).
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/shared_library.h"

namespace {

// A function-local static is built once, on the first call, even when two threads arrive together,
// so the forwarders below share one library object whichever of them runs first.
const engine::SharedLibrary& Sdl2() {
    // The name ending in .so.0 is the one the runtime package installs; the plain libSDL2.so link
    // usually comes with the development package, which a player's machine may not have.
    static const engine::SharedLibrary library("libSDL2-2.0.so.0");
    return library;
}

}  // namespace

extern "C" {

// SDL has no form of SDL_SetError that takes a va_list: the message is formatted here and handed over whole.
int SDL_SetError(const char* format, ...) {
    // The size counts the terminator, so a message of 2000 characters reaches SDL as its first
    // 1023. vsnprintf cuts the text there and still terminates it.
    char message[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    // The text goes through "%s" because it is already formatted: a per cent sign left in it, as
    // in "disk 100% full", would otherwise be read as a second conversion with no argument behind
    // it.
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetError, "%s", message);
}

SDL_RWops* SDL_AllocRW() {
    // Writing a plain SDL_AllocRW() here would call this very definition and recurse without end,
    // so each forwarder has to reach the library's own function through the macro.
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_AllocRW);
}

// SDL waits for the device's audio thread to end here, so whatever the callback reads must stay
// alive until this returns.
void SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_CloseAudioDevice, dev);
}

SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixelFormat, Uint32 flags) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_ConvertSurfaceFormat, src, pixelFormat, flags);
}

SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth, Uint32 format) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_CreateRGBSurfaceWithFormat, flags, width, height, depth, format);
}

// The surface borrows `pixels` without copying them: the buffer must outlive the surface, and
// SDL_FreeSurface leaves it to the caller. `pitch` is in bytes, so a row of 10 pixels at 32 bits
// needs at least 40.
SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth, int pitch,
                                                Uint32 format) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_CreateRGBSurfaceWithFormatFrom, pixels, width, height, depth,
                               pitch, format);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_CreateRenderer, window, index, flags);
}

// The renderer draws into the caller's surface and does not own it, so the renderer must be
// destroyed before the surface is freed.
SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface* surface) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_CreateSoftwareRenderer, surface);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_CreateTexture, renderer, format, access, w, h);
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_CreateTextureFromSurface, renderer, surface);
}

SDL_Thread* SDL_CreateThread(SDL_ThreadFunction fn, const char* name, void* data) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_CreateThread, fn, name, data);
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_CreateWindow, title, x, y, w, h, flags);
}

void SDL_Delay(Uint32 ms) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_Delay, ms);
}

// This frees the renderer's textures too. Anything that holds texture handles must let go of them
// first, because destroying one afterwards touches freed memory.
void SDL_DestroyRenderer(SDL_Renderer* renderer) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_DestroyRenderer, renderer);
}

void SDL_DestroyTexture(SDL_Texture* texture) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_DestroyTexture, texture);
}

void SDL_DestroyWindow(SDL_Window* window) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_DestroyWindow, window);
}

void SDL_DetachThread(SDL_Thread* thread) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_DetachThread, thread);
}

// Releases just the structure from SDL_AllocRW and does not run its close callback; SDL_RWclose is
// the call that ends a stream in use.
void SDL_FreeRW(SDL_RWops* area) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_FreeRW, area);
}

void SDL_FreeSurface(SDL_Surface* surface) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_FreeSurface, surface);
}

// Null when no audio driver is running, so check it before building a std::string from it.
const char* SDL_GetCurrentAudioDriver() {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetCurrentAudioDriver);
}

int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetDisplayUsableBounds, displayIndex, rect);
}

// The text sits in a buffer SDL reuses, and a later success does not clear it. Read it right after
// a call has reported failure and copy it, as ShowMessageWindow does.
const char* SDL_GetError() {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetError);
}

const char* SDL_GetHint(const char* name) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetHint, name);
}

int SDL_GetNumVideoDisplays() {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetNumVideoDisplays);
}

// Ticks of no fixed unit: SdlDrawer::SecondsNow divides them by SDL_GetPerformanceFrequency, so
// 2,500,000,000 ticks at 1,000,000,000 per second are 2.5 seconds.
Uint64 SDL_GetPerformanceCounter() {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetPerformanceCounter);
}

Uint64 SDL_GetPerformanceFrequency() {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetPerformanceFrequency);
}

void SDL_GetRGBA(Uint32 pixel, const SDL_PixelFormat* format, Uint8* r, Uint8* g, Uint8* b, Uint8* a) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetRGBA, pixel, format, r, g, b, a);
}

SDL_Texture* SDL_GetRenderTarget(SDL_Renderer* renderer) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetRenderTarget, renderer);
}

int SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetRendererInfo, renderer, info);
}

int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetRendererOutputSize, renderer, w, h);
}

int SDL_GetWindowBordersSize(SDL_Window* window, int* top, int* left, int* bottom, int* right) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetWindowBordersSize, window, top, left, bottom, right);
}

void SDL_GetWindowPosition(SDL_Window* window, int* x, int* y) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetWindowPosition, window, x, y);
}

void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetWindowSize, window, w, h);
}

// The caller must fill info->version (SDL_VERSION) before the call; SDL uses it to judge the
// structure's layout and fails on a version it does not know.
SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_GetWindowWMInfo, window, info);
}

int SDL_Init(Uint32 flags) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_Init, flags);
}

int SDL_InitSubSystem(Uint32 flags) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_InitSubSystem, flags);
}

void SDL_LockAudioDevice(SDL_AudioDeviceID dev) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_LockAudioDevice, dev);
}

// Failure is 0 here, not a negative number. A new device starts paused and plays nothing until
// SDL_PauseAudioDevice is called with 0.
SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int allowedChanges) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_OpenAudioDevice, device, iscapture, desired, obtained,
                               allowedChanges);
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pauseOn) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_PauseAudioDevice, dev, pauseOn);
}

int SDL_PollEvent(SDL_Event* event) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_PollEvent, event);
}

// Shuts every subsystem down however many times it was started, so devices, windows and renderers
// have to be gone before it.
void SDL_Quit() {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_Quit);
}

void SDL_QuitSubSystem(Uint32 flags) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_QuitSubSystem, flags);
}

SDL_RWops* SDL_RWFromConstMem(const void* mem, int size) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RWFromConstMem, mem, size);
}

// Buffered data may be written out at this point, so a non-zero result can be the first sign of a
// failed write.
int SDL_RWclose(SDL_RWops* context) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RWclose, context);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderClear, renderer);
}

// SDL turns clockwise for a positive angle, while SdlDrawer::DrawRadial turns counter-clockwise
// for a positive rotation: a command's 30 degrees corresponds to -30 here.
int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                      const SDL_FRect* dstrect, const double angle, const SDL_FPoint* center,
                      const SDL_RendererFlip flip) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderCopyExF, renderer, texture, srcrect, dstrect, angle, center,
                               flip);
}

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                    const SDL_FRect* dstrect) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderCopyF, renderer, texture, srcrect, dstrect);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderFillRectF, renderer, rect);
}

// SDL may queue drawing calls, so the queue must be flushed before a software renderer's surface
// is read directly.
int SDL_RenderFlush(SDL_Renderer* renderer) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderFlush, renderer);
}

// Each three indices make a triangle. For a quarter fill clockwise from 90 degrees, DrawRadial
// finds offsets 0, 45 and 90, which with the centre give 4 vertices and 2 triangles, so 6 indices.
// The tint travels in the vertex colours, since SDL ignores the texture's own modulation here.
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int numVertices, const int* indices, int numIndices) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderGeometry, renderer, texture, vertices, numVertices, indices,
                               numIndices);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderPresent, renderer);
}

int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                         int pitch) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderReadPixels, renderer, rect, format, pixels, pitch);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderSetClipRect, renderer, rect);
}

int SDL_RenderSetViewport(SDL_Renderer* renderer, const SDL_Rect* rect) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_RenderSetViewport, renderer, rect);
}

SDL_bool SDL_ResetHint(const char* name) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_ResetHint, name);
}

// An environment variable of the same name outranks this normal priority, and the call then
// returns SDL_FALSE; SDL_SetHintWithPriority with SDL_HINT_OVERRIDE wins over it.
SDL_bool SDL_SetHint(const char* name, const char* value) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetHint, name, value);
}

SDL_bool SDL_SetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetHintWithPriority, name, value, priority);
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blendMode) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetRenderDrawBlendMode, renderer, blendMode);
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetRenderDrawColor, renderer, r, g, b, a);
}

// Null goes back to the default target. Any other texture must have been created with
// SDL_TEXTUREACCESS_TARGET.
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetRenderTarget, renderer, texture);
}

int SDL_SetSurfaceBlendMode(SDL_Surface* surface, SDL_BlendMode blendMode) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetSurfaceBlendMode, surface, blendMode);
}

int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetTextureAlphaMod, texture, alpha);
}

int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetTextureBlendMode, texture, blendMode);
}

// The factors stay on the texture until changed, so a cached texture shared by several commands
// needs its tint set before each copy. A channel of 200 with a factor of 128 comes out as 200 *
// 128 / 255 = 100, the sum FillSolidRectangle repeats for its fills.
int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetTextureColorMod, texture, r, g, b);
}

int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetTextureScaleMode, texture, scaleMode);
}

int SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetWindowFullscreen, window, flags);
}

void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetWindowIcon, window, icon);
}

void SDL_SetWindowMinimumSize(SDL_Window* window, int min_w, int min_h) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetWindowMinimumSize, window, min_w, min_h);
}

void SDL_SetWindowPosition(SDL_Window* window, int x, int y) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetWindowPosition, window, x, y);
}

void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_SetWindowSize, window, w, h);
}

int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message, SDL_Window* window) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_ShowSimpleMessageBox, flags, title, message, window);
}

// Both surfaces must have the same 32-bit format. Pixels are replaced, not blended.
int SDL_SoftStretchLinear(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst,
                          const SDL_Rect* dstrect) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_SoftStretchLinear, src, srcrect, dst, dstrect);
}

void SDL_UnlockAudioDevice(SDL_AudioDeviceID dev) {
    ENGINE_CALL_LIBRARY(Sdl2(), SDL_UnlockAudioDevice, dev);
}

// SDL_BlitSurface is a macro for this name, so code that blits links against this symbol. SDL
// ignores the width and height in `dstrect` and writes the clipped rectangle back into it, so a
// reused rectangle must be set again.
int SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
    return ENGINE_CALL_LIBRARY(Sdl2(), SDL_UpperBlit, src, srcrect, dst, dstrect);
}

}  // extern "C"
