#pragma once

#include "engine/audio/audio_clip.h"

// The bonus stage's generated sounds, made once per run.
namespace sarvoli::wheel_sounds {

// The ratchet of the turning wheel: clicks that come ever further apart, about as long as a spin.
engine::AudioClipPtr SpinSound();
// A short rising fanfare: a prize.
engine::AudioClipPtr PrizeSound();
// Two falling notes: no prize.
engine::AudioClipPtr NoPrizeSound();

}  // namespace sarvoli::wheel_sounds
