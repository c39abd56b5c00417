#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/picture_decoder.h"

namespace engine {

// Decodes a downloaded PNG or JPEG (SDL_image) on the calling thread. Only those two formats are read, and
// only when the header declares a size from 1 × 1 to kMaxImageSide on each side; a picture that decodes to
// another size than its header declared is refused too. Never throws.
PictureDecodeResult DecodePicture(std::string_view bytes);

// The desktop's picture decoder: each picture is decoded by DecodePicture on a thread of its own, since the
// largest picture accepted takes longer than a frame. A decoding dropped early finishes by itself and its
// result is thrown away.
class SdlPictureDecoder final : public PictureDecoder {
  public:
    std::unique_ptr<PictureDecoding> Start(std::string bytes) override;
};

}  // namespace engine
