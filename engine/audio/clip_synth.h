#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/envelope.h"
#include "engine/audio/oscillator.h"

// Sound generators: every sound of the game is made here. All of them are deterministic (noise comes from a
// seeded generator), produce clips at AudioClip::kDefaultSampleRate, and never fail: a bad setting is
// logged with the clip's name, when the clip is asked for, and replaced by the nearest sensible value. The
// clips know their length at once and make their samples when first read (see AudioClip), so mixing,
// joining and re-pitching clips costs nothing until someone listens. Lengths are in seconds, frequencies
// in Hz, amplitudes are peak levels in 0..1.
namespace engine {

// Longer requests are cut to this, so a typo cannot ask for gigabytes.
inline constexpr double kMaxClipSeconds = 120;

struct ToneSettings {
    Waveform waveform = Waveform::Sine;
    double frequency = 440;
    double seconds = 0.2;
    Envelope envelope{};
    float amplitude = 0.5f;
};
AudioClipPtr MakeTone(std::string name, const ToneSettings& settings);

// Several tones at once; each gets amplitude / count, so the sum keeps to `amplitude`.
struct ChordSettings {
    Waveform waveform = Waveform::Sine;
    std::vector<double> frequencies;
    double seconds = 0.3;
    Envelope envelope{};
    float amplitude = 0.5f;
};
AudioClipPtr MakeChord(std::string name, const ChordSettings& settings);

// White noise, or with `lowPass` (the cut-off in Hz; 0 = none) a duller rumble: a few hundred Hz with a
// quick decay makes a thud. Scaled so that its loudest sample reaches `amplitude`.
struct NoiseSettings {
    double seconds = 0.2;
    std::uint64_t seed = 1;
    double lowPass = 0;
    Envelope envelope{};
    float amplitude = 0.5f;
};
AudioClipPtr MakeNoise(std::string name, const NoiseSettings& settings);

// A tone whose pitch glides from `startFrequency` to `endFrequency` (rising or falling) in equal musical
// steps per second.
struct SweepSettings {
    Waveform waveform = Waveform::Sine;
    double startFrequency = 440;
    double endFrequency = 880;
    double seconds = 0.3;
    Envelope envelope{};
    float amplitude = 0.5f;
};
AudioClipPtr MakeSweep(std::string name, const SweepSettings& settings);

AudioClipPtr MakeSilence(std::string name, double seconds);

// A simple instrument: a sine with overtones (`harmonics[k]` is the level of k + 1 times the note's
// frequency) shaped by an envelope per note.
struct Instrument {
    std::vector<float> harmonics = {1.0f, 0.5f, 0.25f};
    Envelope envelope{.attack = 0.01, .release = 0.05, .decay = 3};
};

// One note of a melody: a name ("C5", "F#4", "Bb3"), a MIDI number (72), or "-" for a rest, lasting
// `beats` beats of the melody's tempo.
struct MelodyNote {
    MelodyNote(std::string pitch, double beats = 1) : pitch(std::move(pitch)), beats(beats) {}
    MelodyNote(int midiNote, double beats = 1) : pitch(std::to_string(midiNote)), beats(beats) {}

    std::string pitch;
    double beats;
};

struct MelodySettings {
    double tempo = 60;  // beats per minute; at the default a beat lasts one second
    Instrument instrument{};
    float amplitude = 0.5f;
};
// The notes one after another; the clip lasts the sum of their beats. A note that cannot be read is
// logged and played as a rest.
AudioClipPtr MakeMelody(std::string name, const std::vector<MelodyNote>& notes,
                        const MelodySettings& settings = {});

// A clip placed `offset` seconds into a mix at `gain`.
struct ClipLayer {
    AudioClipPtr clip;
    float gain = 1;
    double offset = 0;
};
// The layers summed; the clip lasts until the last layer ends. When the sum would clip it is scaled down
// to a peak of 1. Layers at another sample rate are resampled to the first layer's.
AudioClipPtr MixClips(std::string name, const std::vector<ClipLayer>& layers);
// The clips one after another.
AudioClipPtr ConcatenateClips(std::string name, const std::vector<AudioClipPtr>& clips);
inline constexpr double kMinPitch = 1.0 / 16;
inline constexpr double kMaxPitch = 16;
// The clip played `pitch` (kMinPitch..kMaxPitch) times faster, and so that many times higher (2 = an octave
// up, half as long); the same clip when `pitch` is 1. Keeps the clip's name.
AudioClipPtr ChangePitch(const AudioClipPtr& clip, double pitch);

}  // namespace engine
