#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// The clip as a complete WAV file in memory: RIFF, one "fmt " chunk (PCM, mono, 16 bits, the clip's
// sample rate) and one "data" chunk, little-endian. Sound outputs load clips from this form.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
