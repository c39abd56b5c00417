/*
 * Builds the game's music and effects in code from note lists, tones and sweeps. Each piece of
 * music is a melody and a bass rendered apart and laid together, while the effects are short
 * melodies, a single tone, or a sweep mixed with a chord. The public functions at the end reach
 * their makers through Once, so the first request pays for the synthesis and later ones get the
 * clip already held.
 */
#include "game/presentation/game_sounds.h"

#include <vector>

#include "engine/audio/clip_synth.h"

namespace sarvoli::game_sounds {

namespace {

using engine::MelodyNote;

// A plucked, slightly hollow voice, like a small kecapi.
engine::MelodySettings Plucked(double tempo, float amplitude) {
    // Fields not set here keep the engine's defaults. The settings are returned by value, so a
    // caller can alter its own copy before rendering, as the refused sound does.
    engine::MelodySettings settings;
    settings.tempo = tempo;
    settings.instrument.harmonics = {1.0f, 0.35f, 0.2f, 0.08f};
    // The named fields must stay in the order the envelope declares them, or the initializer does
    // not compile.
    settings.instrument.envelope = {.attack = 0.005, .release = 0.04, .decay = 4};
    settings.amplitude = amplitude;
    return settings;
}

// A soft round bass under the tune.
engine::MelodySettings Bass(double tempo, float amplitude) {
    // Two harmonics instead of four, and twice the attack and release of the plucked voice, keep
    // the bass rounder and less prominent than the tune.
    engine::MelodySettings settings;
    settings.tempo = tempo;
    settings.instrument.harmonics = {1.0f, 0.15f};
    settings.instrument.envelope = {.attack = 0.01, .release = 0.08, .decay = 2};
    settings.amplitude = amplitude;
    return settings;
}

engine::AudioClipPtr Layered(std::string name, const engine::AudioClipPtr& tune,
                             const engine::AudioClipPtr& bass) {
    // The 0.7 comes on top of the amplitude each voice already has, so the balance between tune
    // and bass is set in two places.
    return engine::MixClips(std::move(name), {{tune, 1.0f, 0}, {bass, 0.7f, 0}});
}

// Generated once per run: a clip never changes, so every scene that is built again shares it.
template <engine::AudioClipPtr (*Make)()>
engine::AudioClipPtr Once() {
    // Each maker passed as template argument gets its own static, so the clips do not mix. The
    // language runs the initializer once, even if two threads ask together, and the clip is held
    // until the program ends.
    static const engine::AudioClipPtr clip = Make();
    return clip;
}

}  // namespace

static engine::AudioClipPtr MakeLevelMusic() {
    // One tempo feeds both voices; separate values would let the bass drift away from the tune.
    constexpr double kTempo = 120;
    const std::vector<MelodyNote> tune = {
        {"E5", 0.5}, {"G5", 0.5}, {"A5", 1},   {"G5", 0.5}, {"E5", 0.5}, {"D5", 1}, {"C5", 0.5}, {"D5", 0.5},
        {"E5", 1},   {"G5", 1},   {"E5", 2},   {"A5", 0.5}, {"C6", 0.5}, {"A5", 1}, {"G5", 0.5}, {"E5", 0.5},
        {"G5", 1},   {"D5", 0.5}, {"E5", 0.5}, {"D5", 1},   {"C5", 1},   {"-", 1},  {"C5", 1},   {"E5", 0.5},
        {"G5", 0.5}, {"A5", 1},   {"C6", 1},   {"A5", 0.5}, {"G5", 0.5}, {"E5", 1}, {"G5", 1},   {"D5", 2},
        {"E5", 0.5}, {"D5", 0.5}, {"C5", 1},   {"D5", 1},   {"E5", 1},   {"C5", 3}, {"-", 1},
    };
    const std::vector<MelodyNote> bass = {
        {"C3", 2}, {"G2", 2}, {"A2", 2}, {"E3", 2}, {"F2", 2}, {"C3", 2}, {"G2", 2}, {"C3", 2},
        {"C3", 2}, {"A2", 2}, {"F2", 2}, {"G2", 2}, {"A2", 2}, {"G2", 2}, {"C3", 4},
    };
    return Layered("level music", engine::MakeMelody("level tune", tune, Plucked(kTempo, 0.35f)),
                   engine::MakeMelody("level bass", bass, Bass(kTempo, 0.3f)));
}

static engine::AudioClipPtr MakeMenuMusic() {
    constexpr double kTempo = 90;
    const std::vector<MelodyNote> tune = {
        {"G4", 1}, {"A4", 1}, {"C5", 2}, {"D5", 1}, {"C5", 1}, {"A4", 2}, {"G4", 1}, {"E4", 1},
        {"G4", 2}, {"A4", 1}, {"G4", 1}, {"E4", 2}, {"D4", 1}, {"E4", 1}, {"G4", 2}, {"A4", 1},
        {"C5", 1}, {"D5", 2}, {"C5", 1}, {"A4", 1}, {"G4", 1}, {"E4", 1}, {"G4", 4},
    };
    // These lengths add up to 32, as do the tune's, so both voices end together. Lengthening a
    // note in one list calls for the same change in the other.
    const std::vector<MelodyNote> bass = {
        {"C3", 4}, {"A2", 4}, {"C3", 4}, {"E3", 4}, {"D3", 4}, {"G2", 4}, {"A2", 4}, {"C3", 4},
    };
    return Layered("menu music", engine::MakeMelody("menu tune", tune, Plucked(kTempo, 0.3f)),
                   engine::MakeMelody("menu bass", bass, Bass(kTempo, 0.25f)));
}

static engine::AudioClipPtr MakeComboMusic() {
    constexpr double kTempo = 160;
    const std::vector<MelodyNote> tune = {
        {"C5", 0.5}, {"E5", 0.5}, {"G5", 0.5}, {"C6", 0.5}, {"G5", 0.5}, {"C6", 0.5}, {"E6", 1},
        {"D5", 0.5}, {"F5", 0.5}, {"A5", 0.5}, {"D6", 0.5}, {"A5", 0.5}, {"D6", 0.5}, {"F6", 1},
        {"E5", 0.5}, {"G5", 0.5}, {"B5", 0.5}, {"E6", 0.5}, {"B5", 0.5}, {"E6", 0.5}, {"G6", 1},
        {"C6", 0.5}, {"G5", 0.5}, {"E5", 0.5}, {"G5", 0.5}, {"C6", 2},
    };
    // Each row of the tune adds up to 4 and meets four units of bass, 16 in all for both. The bass
    // moves from C to D to E as the tune's first three rows climb.
    const std::vector<MelodyNote> bass = {
        {"C3", 1}, {"C3", 1}, {"C3", 1}, {"G2", 1}, {"D3", 1}, {"D3", 1}, {"D3", 1}, {"A2", 1},
        {"E3", 1}, {"E3", 1}, {"E3", 1}, {"B2", 1}, {"C3", 1}, {"G2", 1}, {"C3", 2},
    };
    return Layered("combo music", engine::MakeMelody("combo tune", tune, Plucked(kTempo, 0.4f)),
                   engine::MakeMelody("combo bass", bass, Bass(kTempo, 0.3f)));
}

static engine::AudioClipPtr MakeInstantSound() {
    // With tempo counted in beats per minute, 60 makes a beat one second, so these lengths read
    // directly as seconds.
    const std::vector<MelodyNote> notes = {{"E6", 0.12}, {"B6", 0.4}};
    return engine::MakeMelody("instant chime", notes, Plucked(60, 0.5f));
}

static engine::AudioClipPtr MakeErrorSound() {
    engine::ToneSettings buzz;
    // A square wave is rich in odd harmonics, which makes even this low, quiet tone sound harsh.
    buzz.waveform = engine::Waveform::Square;
    buzz.frequency = 140;
    buzz.seconds = 0.18;
    buzz.envelope = {.attack = 0.005, .release = 0.05, .decay = 6};
    buzz.amplitude = 0.25f;
    return engine::MakeTone("error buzz", buzz);
}

// "Uh-uh": two short falling notes, dull like a knock on wood, so it reads as "not now" rather than as a
// mistake.
static engine::AudioClipPtr MakeRefusedSound() {
    const std::vector<MelodyNote> notes = {{"E4", 0.5}, {"B3", 0.75}};
    engine::MelodySettings settings = Plucked(240, 0.45f);
    // Replaces the plucked timbre and envelope but keeps the tempo and amplitude passed above.
    // Fewer overtones and a shorter release give the dull knock.
    settings.instrument.harmonics = {1.0f, 0.6f, 0.1f};
    settings.instrument.envelope = {.attack = 0.004, .release = 0.03, .decay = 9};
    return engine::MakeMelody("refused knock", notes, settings);
}

static engine::AudioClipPtr MakeStarGlowSound() {
    // The effect has two parts, a rising sweep and a bright chord, each with its own length and
    // envelope.
    engine::SweepSettings rise;
    rise.waveform = engine::Waveform::Triangle;
    rise.startFrequency = 660;
    rise.endFrequency = 1760;
    rise.seconds = 0.35;
    rise.envelope = {.attack = 0.01, .release = 0.1};
    rise.amplitude = 0.3f;
    engine::ChordSettings sparkle;
    // A C major chord, C6, E6 and G6, with C7 on top at twice the lowest frequency.
    sparkle.frequencies = {1046.5, 1318.5, 1568.0, 2093.0};
    sparkle.seconds = 0.6;
    sparkle.envelope = {.attack = 0.005, .release = 0.2, .decay = 4};
    sparkle.amplitude = 0.4f;
    // Mixing the parts into one clip lets a single play call give the whole effect.
    return engine::MixClips("star glow", {{engine::MakeSweep("star glow rise", rise), 1.0f, 0},
                                          {engine::MakeChord("star glow sparkle", sparkle), 1.0f, 0.3}});
}

// Repeated calls give the same clip, not merely an equal one, so a player can recognise music that
// is already running and leave it alone.
engine::AudioClipPtr LevelMusic() {
    return Once<MakeLevelMusic>();
}

engine::AudioClipPtr MenuMusic() {
    return Once<MakeMenuMusic>();
}

engine::AudioClipPtr ComboMusic() {
    return Once<MakeComboMusic>();
}

engine::AudioClipPtr InstantSound() {
    return Once<MakeInstantSound>();
}

engine::AudioClipPtr ErrorSound() {
    return Once<MakeErrorSound>();
}

engine::AudioClipPtr RefusedSound() {
    return Once<MakeRefusedSound>();
}

engine::AudioClipPtr StarGlowSound() {
    return Once<MakeStarGlowSound>();
}

}  // namespace sarvoli::game_sounds
