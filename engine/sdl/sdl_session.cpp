#include "engine/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace engine {

std::unique_ptr<SdlSession> SdlSession::Start(Video video, std::string* error) {
    auto fail = [error](const std::string& what) {
        if (error != nullptr) {
            *error = what;
        }
        return nullptr;
    };
    if (video == Video::Headless && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    // The software renderer draws straight into the window's pixels (shared memory on X11); SDL would
    // otherwise show them through a hidden OpenGL renderer, loading the OpenGL driver for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlSession> session(new SdlSession());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    session->sdl_ = true;
    if (TTF_Init() != 0) {
        return fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    session->ttf_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        return fail(std::string("cannot start SDL_image: ") + IMG_GetError());
    }
    session->image_ = true;
    return session;
}

SdlSession::~SdlSession() {
    if (image_) {
        IMG_Quit();
    }
    if (ttf_) {
        TTF_Quit();
    }
    if (sdl_) {
        SDL_Quit();
    }
}

}  // namespace engine
