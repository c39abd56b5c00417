/*
 * Encodes small clips as WAV and reads the bytes back at fixed offsets, through helpers that put
 * together little-endian numbers and four-letter tags. The helpers don't check bounds, so each
 * test asserts the total size before it reads. The cases cover the header, the sample values and a
 * clip without samples.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/wav_encoder.h"

namespace engine {
namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Bytes are promoted to int before shifting, so the top one is cast to unsigned first: a value
    // of 128 or more shifted by 24 would run into the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::string TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(AudioWavEncoderTest, WritesAMono16BitPcmHeader) {
    const AudioClip clip("tick", std::vector<float>(5, 0.0f), 22050);
    const std::vector<std::uint8_t> wav = EncodeWav(clip);

    // 44 bytes of header and five samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(TagAt(wav, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 54 - 8 = 46.
    EXPECT_EQ(U32At(wav, 4), wav.size() - 8);
    EXPECT_EQ(TagAt(wav, 8), "WAVE");
    EXPECT_EQ(TagAt(wav, 12), "fmt ");
    EXPECT_EQ(U32At(wav, 16), 16u);
    EXPECT_EQ(U16At(wav, 20), 1u);  // PCM
    EXPECT_EQ(U16At(wav, 22), 1u);  // mono
    EXPECT_EQ(U32At(wav, 24), 22050u);
    // Bytes per second: the sample rate times two bytes for the one channel.
    EXPECT_EQ(U32At(wav, 28), 22050u * 2);
    EXPECT_EQ(U16At(wav, 32), 2u);
    EXPECT_EQ(U16At(wav, 34), 16u);
    EXPECT_EQ(TagAt(wav, 36), "data");
    EXPECT_EQ(U32At(wav, 40), 10u);
}

TEST(AudioWavEncoderTest, WritesSamplesAsSigned16BitLittleEndian) {
    const AudioClip clip("levels", {1.0f, -1.0f, 0.5f, 0.0f, -0.25f});
    const std::vector<std::uint8_t> wav = EncodeWav(clip);

    // Samples are scaled by 32767 and rounded: 0.5 gives 16383.5, stored as 16384, and -0.25 gives
    // -8191.75, stored as -8192. Full scale is the same size both ways, so -32768 isn't used for
    // -1.
    const std::vector<std::int16_t> expected = {32767, -32767, 16384, 0, -8192};
    ASSERT_EQ(wav.size(), 44 + 2 * expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(U16At(wav, 44 + 2 * i)), expected[i]) << i;
    }
}

TEST(AudioWavEncoderTest, AnEmptyClipIsAHeaderWithNoData) {
    const std::vector<std::uint8_t> wav = EncodeWav(AudioClip("none", {}));
    ASSERT_EQ(wav.size(), 44u);
    EXPECT_EQ(U32At(wav, 4), 36u);
    EXPECT_EQ(U32At(wav, 40), 0u);
}

}  // namespace
}  // namespace engine
