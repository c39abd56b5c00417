/*
 * Checks the sound generators, the clip editing functions and the note parser by measuring
 * samples. Clips are built in memory and judged by length, by loudest sample and by sign changes
 * per second, which stand in for pitch. One table of generators feeds the tests on length, level
 * and repeatability; the later tests pin single rules such as fades, mixing or resampling. Tests
 * that look for a warning open a LogCapture before the call that causes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/clip_synth.h"
#include "engine/audio/musical_note.h"
#include "engine/core/log_capture.h"

namespace engine {
namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;

// Covers the half-open range [from, to). The end is clamped to the clip, so the default reaches
// the last sample, and an empty range gives 0, the same as silence.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    const std::size_t end = std::min(to, samples.size());
    float peak = 0;
    for (std::size_t i = from; i < end; ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// Sign changes per second between two sample positions: twice the frequency of a plain tone.
double CrossingsPerSecond(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    // Starts at from + 1 because each sample is compared with the one before it. Unlike in Peak
    // the end is not clamped, so callers must keep `to` within the samples and above `from`.
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0)) {
            ++crossings;
        }
    }
    return crossings * static_cast<double>(kRate) / static_cast<double>(to - from);
}

struct GeneratorCase {
    std::string what;
    std::function<AudioClipPtr()> make;
    double seconds;
    float amplitude;
};

// Where a case leaves out the length or amplitude, the expected number pins the generator's
// default: the saw lasts 0.2 s, the square stays within 0.5. At the melody's default tempo a
// length of 1 is one second, so 0.25 + 0.5 gives 0.75 s.
std::vector<GeneratorCase> Generators() {
    return {
        {"sine", [] { return MakeTone("a", {.frequency = 440, .seconds = 0.25, .amplitude = 0.5f}); }, 0.25,
         0.5f},
        {"square",
         [] { return MakeTone("a", {.waveform = Waveform::Square, .frequency = 3000, .seconds = 0.1}); }, 0.1,
         0.5f},
        {"saw", [] { return MakeTone("a", {.waveform = Waveform::Saw, .frequency = 5000, .amplitude = 1}); },
         0.2, 1.0f},
        {"triangle", [] { return MakeTone("a", {.waveform = Waveform::Triangle, .seconds = 0.05}); }, 0.05,
         0.5f},
        {"chord",
         [] {
             return MakeChord("a", {.frequencies = {523.25, 659.25, 783.99}, .amplitude = 0.9f});
         },
         0.3, 0.9f},
        {"noise", [] { return MakeNoise("a", {.seconds = 0.4, .amplitude = 0.7f}); }, 0.4, 0.7f},
        {"thud", [] { return MakeNoise("a", {.lowPass = 180, .envelope = {.decay = 20}}); }, 0.2, 0.5f},
        {"sweep", [] { return MakeSweep("a", {.waveform = Waveform::Square, .seconds = 0.5}); }, 0.5, 0.5f},
        {"melody",
         [] {
             return MakeMelody("a", {{"C5", 0.25}, {"G5", 0.5}});
         },
         0.75, 0.5f},
    };
}

TEST(AudioClipSynthTest, GeneratorsMakeTheAskedLengthWithinTheirAmplitude) {
    for (const GeneratorCase& generator : Generators()) {
        const AudioClipPtr clip = generator.make();
        EXPECT_EQ(clip->SampleRate(), kRate) << generator.what;
        EXPECT_EQ(clip->SampleCount(), static_cast<std::size_t>(std::lround(generator.seconds * kRate)))
            << generator.what;
        const float peak = Peak(clip->Samples());
        EXPECT_LE(peak, generator.amplitude + 1e-4f) << generator.what;
        EXPECT_GT(peak, generator.amplitude * 0.5f) << generator.what;
    }
}

TEST(AudioClipSynthTest, GeneratorsAreDeterministic) {
    for (const GeneratorCase& generator : Generators()) {
        EXPECT_EQ(generator.make()->Samples(), generator.make()->Samples()) << generator.what;
    }
    EXPECT_NE(MakeNoise("a", {.seed = 1})->Samples(), MakeNoise("a", {.seed = 2})->Samples());
}

TEST(AudioClipSynthTest, ATonePlaysItsFrequency) {
    const AudioClipPtr tone = MakeTone("a", {.frequency = 440, .seconds = 1});
    EXPECT_NEAR(CrossingsPerSecond(tone->Samples(), 0, tone->SampleCount()), 880, 4);
}

TEST(AudioClipSynthTest, TheEnvelopeFadesInAndOut) {
    const AudioClipPtr tone =
        MakeTone("a", {.frequency = 200, .seconds = 0.5, .envelope = {.attack = 0.1, .release = 0.1}});
    const std::vector<float>& s = tone->Samples();
    EXPECT_EQ(s.front(), 0.0f);
    // After 10 ms of a 0.1 s attack a straight ramp has reached a tenth of 0.5, hence the bound of
    // 0.05. The middle window, 0.2 to 0.25 s, lies after the attack and before the release at 0.4
    // s, so it must show nearly full level.
    EXPECT_LT(Peak(s, 0, kRate / 100), 0.05f);
    EXPECT_GT(Peak(s, kRate / 5, kRate / 4), 0.45f);
    EXPECT_LT(Peak(s, s.size() - kRate / 100), 0.05f);
}

TEST(AudioClipSynthTest, FadesLongerThanTheSoundAreShortenedToFit) {
    const AudioClipPtr tone =
        MakeTone("a", {.frequency = 100, .seconds = 0.1, .envelope = {.attack = 1.0, .release = 1.0}});
    // Attack and release get half the sound each, so the middle reaches nearly full level.
    EXPECT_GT(Peak(tone->Samples(), kRate * 4 / 100, kRate * 6 / 100), 0.4f);
}

TEST(AudioClipSynthTest, SweepsRiseOrFall) {
    const AudioClipPtr rising = MakeSweep("up", {.startFrequency = 300, .endFrequency = 1200, .seconds = 1});
    const AudioClipPtr falling =
        MakeSweep("down", {.startFrequency = 1200, .endFrequency = 300, .seconds = 1});
    const std::size_t tenth = kRate / 10;
    const std::size_t end = rising->SampleCount();

    // Pitch moves by equal ratios: after t seconds it is 300 * 4^t. The first tenth is judged at
    // its middle, t = 0.05, where it is about 322 Hz or 643 crossings per second; the last tenth
    // mirrors this at about 1120 Hz or 2239.
    EXPECT_NEAR(CrossingsPerSecond(rising->Samples(), 0, tenth), 2 * 300 * std::pow(4.0, 0.05), 30);
    EXPECT_NEAR(CrossingsPerSecond(rising->Samples(), end - tenth, end), 2 * 1200 / std::pow(4.0, 0.05), 60);
    EXPECT_GT(CrossingsPerSecond(falling->Samples(), 0, tenth),
              3 * CrossingsPerSecond(falling->Samples(), end - tenth, end));
}

TEST(AudioClipSynthTest, LowPassedNoiseIsDullerThanWhiteNoise) {
    const AudioClipPtr white = MakeNoise("white", {.seconds = 0.5});
    const AudioClipPtr thud = MakeNoise("thud", {.seconds = 0.5, .lowPass = 150});
    const std::size_t n = white->SampleCount();
    EXPECT_GT(CrossingsPerSecond(white->Samples(), 0, n), 4 * CrossingsPerSecond(thud->Samples(), 0, n));
}

TEST(AudioClipSynthTest, AMelodyPlaysEachNoteInItsOwnSlot) {
    // At tempo 240 a beat lasts 60 / 240 = 0.25 s, and 1 + 1 + 1 + 2 makes five beats. A note can
    // be a name, a MIDI number or "-" for a rest. The single harmonic leaves a plain wave, so its
    // crossings give the pitch directly.
    const std::vector<MelodyNote> notes = {{"C5", 1}, {"E5", 1}, {"-", 1}, {79, 2}};
    const AudioClipPtr melody = MakeMelody(
        "fanfare", notes, {.tempo = 240, .instrument = {.harmonics = {1.0f}, .envelope = {.decay = 0}}});

    const std::size_t beat = kRate / 4;
    ASSERT_EQ(melody->SampleCount(), 5 * beat);
    const std::vector<float>& s = melody->Samples();
    const double expected[] = {MidiNoteFrequency(72), MidiNoteFrequency(76)};
    for (int note = 0; note < 2; ++note) {
        EXPECT_NEAR(CrossingsPerSecond(s, note * beat, (note + 1) * beat), 2 * expected[note], 12) << note;
    }
    // Exactly 0, not merely quiet: the note before must not ring on into the rest.
    EXPECT_EQ(Peak(s, 2 * beat, 3 * beat), 0.0f);
    EXPECT_NEAR(CrossingsPerSecond(s, 3 * beat, 5 * beat), 2 * MidiNoteFrequency(79), 12);
}

TEST(AudioClipSynthTest, AMelodyPlaysAnUnreadableNoteAsARest) {
    LogCapture logs;
    const AudioClipPtr melody = MakeMelody("tune", {{"H5", 0.5}, {"A4", 0.5}});

    EXPECT_EQ(melody->SampleCount(), static_cast<std::size_t>(kRate));
    EXPECT_EQ(Peak(melody->Samples(), 0, kRate / 2), 0.0f);
    EXPECT_GT(Peak(melody->Samples(), kRate / 2), 0.1f);
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "'tune': note 'H5'"));
}

TEST(AudioClipSynthTest, BadSettingsAreLoggedAndReplaced) {
    LogCapture logs;
    // The replacement depends on the setting: a negative or NaN length gives an empty clip, a huge
    // one is cut to kMaxClipSeconds, a frequency of 0 or 30000 plays as silence, and tempo 0 falls
    // back to one second per beat.
    EXPECT_TRUE(MakeTone("neg", {.seconds = -1})->Empty());
    EXPECT_TRUE(MakeSilence("nan", std::nan(""))->Empty());
    EXPECT_EQ(MakeSilence("huge", 1e9)->Length(), kMaxClipSeconds);
    EXPECT_EQ(Peak(MakeTone("shrill", {.frequency = 30000})->Samples()), 0.0f);
    EXPECT_EQ(Peak(MakeTone("zero", {.frequency = 0})->Samples()), 0.0f);
    EXPECT_EQ(MakeMelody("slow", {{"C4", 1}}, {.tempo = 0})->Length(), 1.0);
    for (const char* name : {"'neg'", "'nan'", "'huge'", "'shrill'", "'zero'", "'slow'"}) {
        EXPECT_TRUE(logs.Contains(log::Level::Warning, name)) << name;
    }
}

TEST(AudioClipSynthTest, MixingLayersSumsThemAtTheirOffsets) {
    const AudioClipPtr a = MakeAudioClip("a", std::vector<float>(100, 0.25f));
    const AudioClipPtr b = MakeAudioClip("b", std::vector<float>(100, 0.5f));
    // The second layer plays at half volume from sample 50 and so ends at 150. Sample 10 has the
    // first clip alone, sample 60 has 0.25 + 0.5 * 0.5 = 0.5, and sample 120 has the second alone.
    const AudioClipPtr mixed = MixClips("ab", {{a}, {b, 0.5f, 50.0 / kRate}});

    ASSERT_EQ(mixed->SampleCount(), 150u);
    EXPECT_FLOAT_EQ(mixed->Samples()[10], 0.25f);
    EXPECT_FLOAT_EQ(mixed->Samples()[60], 0.5f);
    EXPECT_FLOAT_EQ(mixed->Samples()[120], 0.25f);
}

TEST(AudioClipSynthTest, AMixThatWouldClipIsScaledToFullLevel) {
    const AudioClipPtr loud = MakeAudioClip("loud", {0.8f, -0.4f});
    const AudioClipPtr mixed = MixClips("louder", {{loud}, {loud}});
    ASSERT_EQ(mixed->SampleCount(), 2u);
    // The sums are 1.6 and -0.8. Dividing both by 1.6 keeps the shape of the wave; clamping would
    // have left the second at -0.8.
    EXPECT_FLOAT_EQ(mixed->Samples()[0], 1.0f);
    EXPECT_FLOAT_EQ(mixed->Samples()[1], -0.5f);
}

TEST(AudioClipSynthTest, ConcatenationPlaysTheClipsInOrderAtOneRate) {
    LogCapture logs;
    const AudioClipPtr low = MakeAudioClip("low", {0.1f, 0.1f}, kRate / 2);
    const AudioClipPtr high = MakeAudioClip("high", {0.2f, 0.2f, 0.2f}, kRate);
    const AudioClipPtr joined = ConcatenateClips("both", {low, nullptr, high});

    EXPECT_EQ(joined->SampleRate(), kRate / 2);
    EXPECT_EQ(joined->Name(), "both");
    // The first clip sets the rate and the null entry is skipped. Three samples at kRate span 1.5
    // samples at half the rate, which becomes two.
    EXPECT_EQ(joined->Samples(), (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f}));
}

TEST(AudioClipSynthTest, ChangingPitchResamplesAndKeepsTheName) {
    LogCapture logs;
    const AudioClipPtr ramp = MakeAudioClip("ramp", {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});

    const AudioClipPtr up = ChangePitch(ramp, 2.0);
    const AudioClipPtr down = ChangePitch(ramp, 0.5);

    EXPECT_EQ(up->Name(), "ramp");
    EXPECT_EQ(up->Samples(), (std::vector<float>{0.0f, 0.2f, 0.4f}));
    ASSERT_EQ(down->SampleCount(), 12u);
    // At half pitch, output sample 3 falls at input position 1.5, between 0.1 and 0.2, so
    // interpolation gives 0.15.
    EXPECT_NEAR(down->Samples()[3], 0.15f, 1e-6f);
    EXPECT_EQ(ChangePitch(ramp, 1.0), ramp);
    EXPECT_EQ(ChangePitch(ramp, -2.0), ramp);
}

TEST(AudioClipTest, KeepsSamplesInRange) {
    LogCapture logs;
    const AudioClip clip("wild", {2.0f, -3.0f, std::nanf(""), std::numeric_limits<float>::infinity(), 0.5f},
                         0);
    // Finite values are clamped to -1 to 1, but NaN and infinity become 0, so a broken sample
    // turns silent rather than loud.
    EXPECT_EQ(clip.Samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(clip.SampleRate(), AudioClip::kDefaultSampleRate);
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "'wild'"));
}

struct NoteCase {
    const char* text;
    std::optional<int> midi;
};

// A name's number is 12 * (octave + 1) plus its step in the octave, then one up for # or down for
// b: Bb3 is 48 + 11 - 1 = 58. The result must lie in 0 to 127, so G9 passes and G#9 fails. The
// very long octave does not fit an int and must be refused too.
TEST(MusicalNoteTest, ReadsNoteNamesAndMidiNumbers) {
    const NoteCase cases[] = {
        {"C4", 60},
        {"A4", 69},
        {"c5", 72},
        {"F#4", 66},
        {"Bb3", 58},
        {"Cb4", 59},
        {"C-1", 0},
        {"G9", 127},
        {"72", 72},
        {"0", 0},
        {"G#9", std::nullopt},
        {"128", std::nullopt},
        {"-1", std::nullopt},
        {"H4", std::nullopt},
        {"", std::nullopt},
        {"C", std::nullopt},
        {"C#", std::nullopt},
        {"C4x", std::nullopt},
        {"C99999999999", std::nullopt},
        {"E12", std::nullopt},
    };
    for (const NoteCase& c : cases) {
        EXPECT_EQ(ParseMidiNote(c.text), c.midi) << "'" << c.text << "'";
    }
}

TEST(MusicalNoteTest, TunesToA440) {
    EXPECT_DOUBLE_EQ(MidiNoteFrequency(69), 440.0);
    EXPECT_DOUBLE_EQ(MidiNoteFrequency(81), 880.0);
    EXPECT_NEAR(MidiNoteFrequency(60), 261.626, 1e-3);
}

}  // namespace
}  // namespace engine
