#include "engine/sdl/window_renderer.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/core/log.h"

namespace engine {
namespace {

// Mesa draws in software when LIBGL_ALWAYS_SOFTWARE is set (to anything but 0) or a software Gallium
// driver is named.
bool MesaToldToDrawInSoftware() {
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (always != nullptr && *always != '\0' && std::strcmp(always, "0") != 0) {
        return true;
    }
    const char* gallium = std::getenv("GALLIUM_DRIVER");
    return gallium != nullptr &&
           (std::strcmp(gallium, "llvmpipe") == 0 || std::strcmp(gallium, "softpipe") == 0);
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Mesa reaches a graphics card through DRI2 or DRI3; NVIDIA's own driver announces itself as NV-GLX.
// A display with none of them gets OpenGL from Mesa's software rasteriser.
bool X11DisplayRendersDirectly(Display* display) {
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        if (XQueryExtension(display, extension, &opcode, &event, &error)) {
            return true;
        }
    }
    return false;
}
#endif

}  // namespace

bool OpenGlRunsInSoftware(SDL_Window* window) {
    if (MesaToldToDrawInSoftware()) {
        return true;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
        return false;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        return !X11DisplayRendersDirectly(info.info.x11.display);
    }
#endif
    return false;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!OpenGlRunsInSoftware(window)) {
        if (SDL_Renderer* renderer =
                SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
            return renderer;
        }
        log::Info("no accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace engine
