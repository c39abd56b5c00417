#include "engine/sdl/message_window.h"

#include <SDL.h>

namespace engine {

bool ShowMessageWindow(const std::string& title, const std::string& text, std::string* error) {
    // SDL shows a message box without being initialised, so nothing else of SDL starts for it.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return false;
    }
    return true;
}

}  // namespace engine
