#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace sarvoli {

// The named sound effects of the audio player.
enum class SoundFx {
    Instant = 0,  // an upgrade has finished
    Error = 1,    // a refused tap on the counter
};

// "Instant" or "Error"; the number for any other value.
std::string SoundFxName(SoundFx id);

// One named effect as the scene sets it on the audio player.
struct SoundFxData {
    SoundFx id = SoundFx::Instant;
    engine::AudioClipPtr clip;
};

}  // namespace sarvoli
