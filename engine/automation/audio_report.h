#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class AudioMixer;

// What the world sounds like, for the driver's `state`: `music`, one entry per music track playing
// ({`track`: the clip's name, `audible`: heard above silence}); `mixer`, each exposed parameter in dB;
// `effects`, the names of the effect clips started since the last report, oldest first.
nlohmann::json DescribeAudio(AudioMixer& mixer);

}  // namespace engine
