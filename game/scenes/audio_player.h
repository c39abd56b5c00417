#pragma once

#include "engine/core/scene.h"

namespace sarvoli {

class AdsManager;

// The audio player's music tracks, by their index in its music list.
inline constexpr int kMenuMusicTrack = 0;
inline constexpr int kLevelMusicTrack = 1;

// The game's one music and effects player (`AudioStatic`) on the root object "AudioPlayer" of the
// persistent scene: a looping music source on the mixer's Music group ("musicVolume") and an effects
// source on its SFX group ("sfxVolume"), with the generated tracks and named effects. The music goes
// quiet while an ad of `ads` plays.
void BuildAudioPlayer(engine::Scene& scene, AdsManager& ads);

}  // namespace sarvoli
