// libFuzzer target: bytes from anywhere (a damaged save file, a cloud record) decoded into a save record.
// Decoding must never crash, hang or read out of bounds; a record it accepts must be one the game can
// write again and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/core/save_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const sarvoli::SaveDecodeResult decoded = sarvoli::DecodeSavedData(std::span(data, size));
    if (!decoded.record) {
        return 0;
    }
    // Compare bytes, not records: a stored NaN never equals itself, but it is refused anyway, so the
    // second encoding must match the first exactly.
    const std::vector<std::uint8_t> encoded = sarvoli::EncodeSavedData(*decoded.record);
    const sarvoli::SaveDecodeResult again = sarvoli::DecodeSavedData(encoded);
    if (!again.record || !again.skipped.empty() || sarvoli::EncodeSavedData(*again.record) != encoded) {
        std::abort();
    }
    return 0;
}
