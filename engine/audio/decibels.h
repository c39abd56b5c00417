#pragma once

namespace engine {

// Mixer volumes are in decibels: 0 dB leaves a sound as it is, -6 dB roughly halves its amplitude.
// At or below this level a group is silent, the way a fader at its bottom stop is.
inline constexpr float kSilentDecibels = -80.0f;
// The loudest a group may be set to; louder would mostly clip.
inline constexpr float kMaxDecibels = 20.0f;

// Linear amplitude gain of a level in decibels: 10^(dB / 20); exactly 0 at or below kSilentDecibels and
// for NaN.
float DecibelsToGain(float decibels);

}  // namespace engine
