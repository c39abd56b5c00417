/*
 * Builds the bonus stage's three sounds in code, without loading audio files. Each public function
 * holds its clip in a local static, made on the first call and handed out again on later ones. The
 * ratchet mixes one click many times over; the other two are short melodies.
 */
#include "game/minigames/wheel_sounds.h"

#include <vector>

#include "engine/audio/clip_synth.h"

namespace sarvoli::wheel_sounds {

namespace {

engine::AudioClipPtr MakeSpinSound() {
    const engine::AudioClipPtr click =
        engine::MakeNoise("wheel click", {.seconds = 0.025,
                                          .seed = 11,
                                          .lowPass = 2500,
                                          .envelope = {.attack = 0.001, .release = 0.01, .decay = 40},
                                          .amplitude = 0.35f});
    // The gaps grow as the wheel slows: from a rattle to single ticks over about eight seconds.
    std::vector<engine::ClipLayer> layers;
    // Each gap is 4.5 % longer than the one before, so clicks start at 0, 0.04, 0.0818 seconds and
    // so on. The 53rd and last starts near 7.88 seconds, about 0.38 after its neighbour; the next
    // would fall past 8 and ends the loop.
    double at = 0;
    for (double gap = 0.04; at < 8; gap *= 1.045) {
        layers.push_back({click, 1.0f, at});
        at += gap;
    }
    return engine::MixClips("wheel ratchet", layers);
}

engine::AudioClipPtr MakePrizeSound() {
    engine::MelodySettings settings;
    settings.tempo = 240;
    settings.instrument.harmonics = {1.0f, 0.4f, 0.2f};
    settings.instrument.envelope = {.attack = 0.005, .release = 0.05, .decay = 3};
    settings.amplitude = 0.45f;
    // C, E, G and the C above climb a major chord, with the top note held three times as long.
    const std::vector<engine::MelodyNote> notes = {{"C5", 1}, {"E5", 1}, {"G5", 1}, {"C6", 3}};
    return engine::MakeMelody("wheel prize", notes, settings);
}

engine::AudioClipPtr MakeNoPrizeSound() {
    engine::MelodySettings settings;
    settings.tempo = 120;
    settings.instrument.harmonics = {1.0f, 0.3f};
    settings.instrument.envelope = {.attack = 0.01, .release = 0.1, .decay = 2};
    settings.amplitude = 0.4f;
    const std::vector<engine::MelodyNote> notes = {{"E4", 1}, {"C4", 2}};
    return engine::MakeMelody("wheel no prize", notes, settings);
}

}  // namespace

engine::AudioClipPtr SpinSound() {
    // C++ initialises a local static once, even with several threads calling.
    static const engine::AudioClipPtr clip = MakeSpinSound();
    return clip;
}

engine::AudioClipPtr PrizeSound() {
    static const engine::AudioClipPtr clip = MakePrizeSound();
    return clip;
}

engine::AudioClipPtr NoPrizeSound() {
    static const engine::AudioClipPtr clip = MakeNoPrizeSound();
    return clip;
}

}  // namespace sarvoli::wheel_sounds
