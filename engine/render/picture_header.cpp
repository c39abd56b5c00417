#include "engine/render/picture_header.h"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
    }
    return value;
}

int SideOf(std::uint32_t value) {
    return value > static_cast<std::uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(value);
}

// The signature, then the IHDR chunk, which must come first: length 13, "IHDR", width, height.
std::optional<ImageHeader> ReadPngHeader(std::string_view bytes) {
    constexpr std::size_t kHeaderEnd = 24;
    if (bytes.size() < kHeaderEnd || BigEndian(bytes, 8, 4) != 13 || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return ImageHeader{ImageFormat::Png, SideOf(BigEndian(bytes, 16, 4)), SideOf(BigEndian(bytes, 20, 4))};
}

// Start-of-frame markers: C0 to CF except C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
bool IsStartOfFrame(unsigned char marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool StandsAlone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

// Walks the segments after the start-of-image marker up to the first frame header (the one the decoder
// uses), which holds precision, height and width. A scan or the end before any frame is no picture.
std::optional<ImageHeader> ReadJpegHeader(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) {
            return std::nullopt;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (StandsAlone(marker)) {
            continue;
        }
        if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size()) {
            return std::nullopt;
        }
        const std::uint32_t length = BigEndian(bytes, at, 2);
        if (length < 2) {
            return std::nullopt;
        }
        if (IsStartOfFrame(marker)) {
            if (length < 7 || at + 7 > bytes.size()) {
                return std::nullopt;
            }
            return ImageHeader{ImageFormat::Jpeg, SideOf(BigEndian(bytes, at + 5, 2)),
                               SideOf(BigEndian(bytes, at + 3, 2))};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        return ReadPngHeader(bytes);
    }
    if (bytes.starts_with("\xff\xd8")) {
        return ReadJpegHeader(bytes);
    }
    return std::nullopt;
}

}  // namespace engine
