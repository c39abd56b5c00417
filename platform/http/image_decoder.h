#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ImageFormat { Png, Jpeg };

// What a picture's header says, before any of it is decoded.
struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// Decoded pixels: RGBA, 8 bits per channel, rows top to bottom with no padding.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct ImageDecodeResult {
    std::optional<DecodedImage> image;
    std::string error;  // why there is no image; empty on success
};

// The largest picture side decoded: a 2048 × 2048 picture is 16 MiB of pixels, more is refused unread.
inline constexpr int kMaxImageSide = 2048;

// The format and size a PNG (its IHDR) or a baseline or progressive JPEG (its first frame header) declares;
// nullopt for anything else, a cut header included.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);

// Decodes a downloaded PNG or JPEG (SDL_image). Only those two formats are read, and only when the header
// declares a size from 1 × 1 to kMaxImageSide on each side; a picture that decodes to another size than
// its header declared is refused too. Never throws.
ImageDecodeResult DecodeImage(std::string_view bytes);

}  // namespace platform
