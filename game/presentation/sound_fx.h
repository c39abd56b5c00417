#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace sarvoli {

// The named sound effects of the audio player.
enum class SoundFx {
    Instant = 0,  // an upgrade has finished
    Error = 1,    // a refused tap on the counter
    Refused = 2,  // a tap on an item whose stock is refilling
};

// "Instant", "Error" or "Refused"; the number for any other value.
std::string SoundFxName(SoundFx id);

// One named effect as the scene sets it on the audio player.
struct SoundFxData {
    SoundFx id = SoundFx::Instant;
    engine::AudioClipPtr clip;
};

}  // namespace sarvoli
