#pragma once

#include "engine/audio/audio_clip.h"

// The level's generated sounds: the game ships no sound files, so every clip is made here once, when the
// scene that plays it is built.
namespace sarvoli::game_sounds {

// A light, looping street-stall tune for serving (about 16 s).
engine::AudioClipPtr LevelMusic();
// A calm tune for the title and menu screens.
engine::AudioClipPtr MenuMusic();
// The combo banner's own music: faster and brighter, rising notes, looping.
engine::AudioClipPtr ComboMusic();
// A bright two-note chime: an upgrade has finished.
engine::AudioClipPtr InstantSound();
// A soft low buzz: a refused tap on the counter.
engine::AudioClipPtr ErrorSound();
// Two short falling knocks: a tap on an item whose stock is refilling.
engine::AudioClipPtr RefusedSound();
// A shimmering rising sweep with a chord: the star bar has passed its last mark.
engine::AudioClipPtr StarGlowSound();

}  // namespace sarvoli::game_sounds
