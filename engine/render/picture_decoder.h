#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

// A downloaded picture's pixels, or why there are none.
struct PictureDecodeResult {
    std::optional<ImagePixels> pixels;
    std::string error;  // empty on success
};

// One picture being decoded beside the game, so that no frame waits for it: the game asks IsDone once per
// frame and then takes the result. Dropping it never waits either.
class PictureDecoding {
  public:
    virtual ~PictureDecoding() = default;

    virtual bool IsDone() const = 0;
    // The decoded picture or why there is none; only once IsDone, and only once.
    virtual PictureDecodeResult TakeResult() = 0;
};

// Turns the bytes of a downloaded picture file into pixels. The desktop's decoder is in engine/sdl.
class PictureDecoder {
  public:
    virtual ~PictureDecoder() = default;

    virtual std::unique_ptr<PictureDecoding> Start(std::string bytes) = 0;
};

}  // namespace engine
