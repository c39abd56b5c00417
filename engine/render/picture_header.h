#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class ImageFormat { Png, Jpeg };

// What a picture's header says, before any of it is decoded.
struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// The largest picture side decoded: a 2048 × 2048 picture is 16 MiB of pixels, more is refused unread.
inline constexpr int kMaxImageSide = 2048;

// The format and size a PNG (its IHDR) or a baseline or progressive JPEG (its first frame header) declares;
// nullopt for anything else, a cut header included.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);

}  // namespace engine
