#pragma once

#include <memory>
#include <string>

namespace engine {

// SDL, SDL_ttf and SDL_image initialised for as long as the session lives. Headless sessions use SDL's
// dummy video driver unless SDL_VIDEODRIVER names another, so they never need a display.
class SdlSession {
  public:
    enum class Video { Headless, Windowed };

    // The session, or nullptr with `error` set to what failed and SDL's reason.
    static std::unique_ptr<SdlSession> Start(Video video, std::string* error = nullptr);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

  private:
    SdlSession() = default;

    bool sdl_ = false;
    bool ttf_ = false;
    bool image_ = false;
};

}  // namespace engine
