/*
 * Writes the header field by field, then the samples, into one buffer that is handed to the
 * caller. The sizes are worked out before the first byte is written, because the header states
 * them ahead of the data.
 */
#include "engine/audio/wav_encoder.h"

#include <cmath>
#include <string_view>

namespace engine {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr std::uint32_t kFmtChunkSize = 16;
// 12 bytes of RIFF and WAVE, 8 + 16 of "fmt " and 8 that open "data".
constexpr std::uint32_t kHeaderSize = 44;

class ByteWriter {
  public:
    explicit ByteWriter(std::size_t capacity) { bytes_.reserve(capacity); }

    void Tag(std::string_view fourCharacters) {
        bytes_.insert(bytes_.end(), fourCharacters.begin(), fourCharacters.end());
    }
    // Low byte first: 0x1234 is stored as 34 12. U32 builds on this, low half first.
    void U16(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value & 0xFFFF));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    // Moves the buffer out, so this is the writer's last call.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives 16383.5, rounded to 16384.
std::int16_t ToPcm16(float sample) {
    return static_cast<std::int16_t>(std::lround(sample * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
    const auto dataSize = static_cast<std::uint32_t>(clip.SampleCount() * kBytesPerFrame);
    const auto sampleRate = static_cast<std::uint32_t>(clip.SampleRate());
    ByteWriter out(kHeaderSize + dataSize);
    out.Tag("RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 100 samples make 200 data bytes and a
    // value of 236.
    out.U32(kHeaderSize - 8 + dataSize);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(kFmtChunkSize);
    out.U16(kPcmFormat);
    out.U16(kChannels);
    out.U32(sampleRate);
    out.U32(sampleRate * kBytesPerFrame);
    out.U16(kBytesPerFrame);
    out.U16(kBitsPerSample);
    out.Tag("data");
    out.U32(dataSize);
    for (float sample : clip.Samples()) {
        out.U16(static_cast<std::uint16_t>(ToPcm16(sample)));
    }
    return out.Take();
}

}  // namespace engine
