/*
 * Builds clips from summed oscillator waves, filtered noise or the samples of other clips. Apart
 * from MakeSilence, the makers work in two stages: they check the settings and fix the sample
 * count at once, then give MakeAudioClipLater a closure that produces the samples on demand.
 * Mixing relies on a clip delivering exactly the count it announced, so counts and samples come
 * from the same helpers. The closures capture by value and share ownership of their source clips,
 * because they can run after the caller's arguments are gone, and on another thread.
 */
#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/audio/musical_note.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {

namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;
// Half the sample rate. A wave at or above it would fold back and be heard as a different, lower
// pitch.
constexpr double kNyquist = kRate / 2.0;

std::size_t SampleCountFor(const std::string& clipName, double seconds) {
    // Written as a negation so that NaN, which fails every ordered comparison, lands here together
    // with the negative lengths. Infinity passes and is cut by the next check, so the rounding
    // below sees a finite, bounded number.
    if (!(seconds >= 0)) {
        log::Warning("audio clip '{}': length {} s is not a length, making it empty", clipName, seconds);
        return 0;
    }
    if (seconds > kMaxClipSeconds) {
        log::Warning("audio clip '{}': length {} s is longer than {} s, cutting it", clipName, seconds,
                     kMaxClipSeconds);
        seconds = kMaxClipSeconds;
    }
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Frequencies that a clip at kRate can carry; empty (the voice stays silent) for the others.
std::optional<double> AudibleFrequency(const std::string& clipName, double frequency) {
    // NaN fails both comparisons and is turned away too. Both ends are excluded: 0 Hz would never
    // move the phase.
    if (frequency > 0 && frequency < kNyquist) {
        return frequency;
    }
    log::Warning("audio clip '{}': frequency {} Hz is outside 0..{} Hz, leaving that voice silent", clipName,
                 frequency, kNyquist);
    return std::nullopt;
}

float PeakLevel(float amplitude) {
    // The finite check comes first because clamp would hand NaN straight through. An infinite
    // amplitude becomes 0, not 1, so a broken setting is silent instead of at full level.
    return std::isfinite(amplitude) ? std::clamp(amplitude, 0.0f, 1.0f) : 0.0f;
}

// Adds a wave into `samples` at `level`; `nextStep(step)` gives each sample's phase step (frequency /
// kRate) from the one before, starting at `firstStep`.
template <class NextStep>
void AddWave(std::vector<float>& samples, Waveform waveform, double firstStep, NextStep nextStep,
             float level) {
    // Phase and step count cycles, not radians: a 441 Hz wave at 44100 samples per second has a
    // step of 0.01 and repeats every 100 samples. Each sample is read at the current phase before
    // the phase moves on, so a wave starts at phase 0. A changing step bends the pitch without a
    // jump, because the phase is carried along and not recomputed from the time.
    double phase = 0;
    double step = firstStep;
    for (float& sample : samples) {
        sample += level * WaveSample(waveform, phase, step);
        phase = AdvancedPhase(phase, step);
        step = nextStep(step);
    }
}

void AddSteadyWave(std::vector<float>& samples, Waveform waveform, double frequency, float level) {
    AddWave(
        samples, waveform, frequency / kRate, [](double step) { return step; }, level);
}

std::vector<float> Shaped(std::vector<float> samples, const Envelope& envelope) {
    ApplyEnvelope(samples, envelope, kRate);
    return samples;
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 0;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

// Works in both directions: with a peak of 0.5, a loudest sample of 0.25 doubles everything and
// one of 1 halves it. An all-zero buffer stays as it is, since there is nothing to divide by.
void ScaleToPeak(std::vector<float>& samples, float peak) {
    const float loudest = Loudest(samples);
    if (loudest > 0) {
        for (float& sample : samples) {
            sample *= peak / loudest;
        }
    }
}

// How many samples reading `step` input samples per output sample makes of `count`: cut at the longest
// clip a generator makes, however odd the clip's own sample rate.
std::size_t ResampledCount(std::size_t count, double step) {
    // Rounded up so that the tail is still read: 5 samples at step 2 give 2.5, so 3 outputs, read
    // from positions 0, 2 and 4. The limit is applied while the value is still a double, before
    // the conversion to an integer could overflow.
    const double wanted = std::ceil(static_cast<double>(count) / step);
    return static_cast<std::size_t>(std::min(wanted, kMaxClipSeconds * kRate));
}

// Linear interpolation through `samples`, reading `step` input samples per output sample.
std::vector<float> Resample(const std::vector<float>& samples, double step) {
    if (samples.empty()) {
        return {};
    }
    std::vector<float> resampled(ResampledCount(samples.size(), step));
    const std::size_t last = samples.size() - 1;
    for (std::size_t i = 0; i < resampled.size(); ++i) {
        const double position = static_cast<double>(i) * step;
        // Both indices stop at the last sample, so rounding in the position cannot read past the
        // end and the last sample is held where it has no successor. At step 0.5 the input {0, 1}
        // is read at 0, 0.5, 1 and 1.5 and gives 0, 0.5, 1, 1.
        const auto index = std::min(static_cast<std::size_t>(position), last);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float next = samples[std::min(index + 1, last)];
        resampled[i] = samples[index] + (next - samples[index]) * fraction;
    }
    return resampled;
}

double ResampleStep(const AudioClip& clip, int sampleRate) {
    // Keeps the duration while changing the rate: a 22050 Hz clip read for 44100 Hz has step 0.5,
    // which gives twice as many samples.
    return static_cast<double>(clip.SampleRate()) / sampleRate;
}

// Foretells the size of what SamplesAtRate returns without making any samples. The two must stay
// in step, because MixClips sizes its buffer from this and then writes without a bounds check.
std::size_t SampleCountAtRate(const AudioClip& clip, int sampleRate) {
    if (clip.SampleRate() == sampleRate || clip.Empty()) {
        return clip.SampleCount();
    }
    return ResampledCount(clip.SampleCount(), ResampleStep(clip, sampleRate));
}

std::vector<float> SamplesAtRate(const AudioClip& clip, int sampleRate) {
    if (clip.SampleRate() == sampleRate) {
        return clip.Samples();
    }
    return Resample(clip.Samples(), ResampleStep(clip, sampleRate));
}

// A note of a melody, read and checked when the melody is asked for: its frequency (none for a rest) and
// how many samples it lasts.
struct PlannedNote {
    std::optional<double> frequency;
    std::size_t count = 0;
};

// An empty result is a rest, whether written as "-" or caused by text that cannot be read; only
// the second is logged.
std::optional<double> NoteFrequency(const std::string& clipName, const std::string& pitch) {
    if (pitch == "-") {
        return std::nullopt;
    }
    const std::optional<int> midi = ParseMidiNote(pitch);
    if (!midi) {
        log::Warning("audio clip '{}': note '{}' is neither a note name nor a MIDI number, playing a rest",
                     clipName, pitch);
        return std::nullopt;
    }
    return MidiNoteFrequency(*midi);
}

std::vector<float> RenderNote(const PlannedNote& note, const MelodySettings& settings) {
    std::vector<float> samples(note.count, 0.0f);
    if (!note.frequency) {
        return samples;
    }
    // The sum of the absolute levels is the most the overtones can reach together, so dividing by
    // it keeps the note within the amplitude. The default harmonics sum to 1.75; at amplitude 0.5
    // they get about 0.286, 0.143 and 0.071, which add up to 0.5.
    float total = 0;
    for (float harmonic : settings.instrument.harmonics) {
        total += std::abs(harmonic);
    }
    for (std::size_t k = 0; k < settings.instrument.harmonics.size(); ++k) {
        const double overtone = *note.frequency * static_cast<double>(k + 1);
        // Overtones too high for the sample rate are dropped but still counted in the total, so
        // the others keep their level. The test on the total prevents a division by zero when all
        // harmonics are 0.
        if (overtone < kNyquist && total > 0) {
            const float level = PeakLevel(settings.amplitude) * settings.instrument.harmonics[k] / total;
            AddSteadyWave(samples, Waveform::Sine, overtone, level);
        }
    }
    ApplyEnvelope(samples, settings.instrument.envelope, kRate);
    return samples;
}

double SecondsPerBeat(const std::string& clipName, double tempo) {
    if (tempo > 0 && std::isfinite(tempo)) {
        // 120 beats per minute give 0.5 s per beat.
        return 60.0 / tempo;
    }
    log::Warning("audio clip '{}': tempo {} is not a positive number of beats per minute, using 60", clipName,
                 tempo);
    return 1.0;
}

}  // namespace

AudioClipPtr MakeChord(std::string name, const ChordSettings& settings) {
    const std::size_t count = SampleCountFor(name, settings.seconds);
    // Counts the requested frequencies, including those rejected below, so losing one does not
    // make the rest louder: three at amplitude 0.6 get 0.2 each even if only two sound. The
    // minimum of 1 covers an empty chord, which becomes silence of the full length.
    const auto voices = static_cast<float>(std::max<std::size_t>(settings.frequencies.size(), 1));
    std::vector<double> audible;
    for (double requested : settings.frequencies) {
        if (const auto frequency = AudibleFrequency(name, requested)) {
            audible.push_back(*frequency);
        }
    }
    const float level = PeakLevel(settings.amplitude) / voices;
    return MakeAudioClipLater(
        std::move(name), count, kRate,
        [count, audible, level, waveform = settings.waveform, envelope = settings.envelope] {
            std::vector<float> samples(count, 0.0f);
            for (double frequency : audible) {
                AddSteadyWave(samples, waveform, frequency, level);
            }
            return Shaped(std::move(samples), envelope);
        });
}

AudioClipPtr MakeTone(std::string name, const ToneSettings& settings) {
    // A chord of one voice, which therefore gets the whole amplitude.
    return MakeChord(std::move(name), {.waveform = settings.waveform,
                                       .frequencies = {settings.frequency},
                                       .seconds = settings.seconds,
                                       .envelope = settings.envelope,
                                       .amplitude = settings.amplitude});
}

AudioClipPtr MakeNoise(std::string name, const NoiseSettings& settings) {
    const std::size_t count = SampleCountFor(name, settings.seconds);
    return MakeAudioClipLater(std::move(name), count, kRate, [count, settings] {
        std::vector<float> samples(count);
        // Created inside the closure, so the same settings give the same noise whenever, and in
        // whatever order, clips are rendered.
        Random random(settings.seed);
        // A one-pole low-pass: each sample moves a fixed fraction of the way toward the new noise value.
        const double smoothing =
            settings.lowPass > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * settings.lowPass / kRate) : 1.0;
        // With a smoothing of 1 each step lands exactly on the new random value, which leaves the
        // noise unfiltered.
        double filtered = 0;
        for (float& sample : samples) {
            filtered += smoothing * (random.Range(-1.0f, 1.0f) - filtered);
            sample = static_cast<float>(filtered);
        }
        ApplyEnvelope(samples, settings.envelope, kRate);
        // Comes last because both the filter and the envelope lower the level; scaling earlier
        // would leave the finished peak below the amplitude.
        ScaleToPeak(samples, PeakLevel(settings.amplitude));
        return samples;
    });
}

AudioClipPtr MakeSweep(std::string name, const SweepSettings& settings) {
    const std::size_t count = SampleCountFor(name, settings.seconds);
    const auto start = AudibleFrequency(name, settings.startFrequency);
    const auto end = AudibleFrequency(name, settings.endFrequency);
    // One unusable end silences the whole sweep but keeps its length. It also guards the closure,
    // which dereferences both ends and divides by the count.
    const bool sounds = start && end && count > 0;
    return MakeAudioClipLater(std::move(name), count, kRate, [count, sounds, start, end, settings] {
        std::vector<float> samples(count, 0.0f);
        if (sounds) {
            // Equal musical steps per second: the frequency grows by the same factor every sample.
            const double growth = std::pow(*end / *start, 1.0 / static_cast<double>(count));
            // Over n samples from 440 to 880 Hz the factor is 2^(1/n). The first sample has the
            // start frequency and the last is one factor short of the end frequency.
            AddWave(
                samples, settings.waveform, *start / kRate, [growth](double step) { return step * growth; },
                PeakLevel(settings.amplitude));
        }
        return Shaped(std::move(samples), settings.envelope);
    });
}

AudioClipPtr MakeSilence(std::string name, double seconds) {
    std::vector<float> samples(SampleCountFor(name, seconds), 0.0f);
    return MakeAudioClip(std::move(name), std::move(samples), kRate);
}

AudioClipPtr MakeMelody(std::string name, const std::vector<MelodyNote>& notes,
                        const MelodySettings& settings) {
    const double secondsPerBeat = SecondsPerBeat(name, settings.tempo);
    std::vector<PlannedNote> planned;
    std::size_t count = 0;
    double elapsedBeats = 0;
    for (const MelodyNote& note : notes) {
        const double beats = note.beats > 0 ? note.beats : 0;
        // Also true for NaN. Such a note stays in the plan with 0 beats, so it adds no samples and
        // the next note starts where it would have.
        if (!(note.beats >= 0)) {
            log::Warning("audio clip '{}': note '{}' lasts {} beats, skipping it", name, note.pitch,
                         note.beats);
        }
        elapsedBeats += beats;
        // Note boundaries come from the running total, so rounding never lets the melody drift.
        const std::size_t end = SampleCountFor(name, elapsedBeats * secondsPerBeat);
        // With beats of 10.4 samples the boundaries fall at 10, 21, 31 and 42, so the notes last
        // 10, 11, 10 and 11 samples. Once the total reaches kMaxClipSeconds the boundary stops
        // moving and later notes get 0 samples.
        const std::size_t noteCount = end > count ? end - count : 0;
        planned.push_back({NoteFrequency(name, note.pitch), noteCount});
        count += noteCount;
    }
    return MakeAudioClipLater(std::move(name), count, kRate, [count, planned, settings] {
        std::vector<float> samples;
        samples.reserve(count);
        for (const PlannedNote& note : planned) {
            const std::vector<float> rendered = RenderNote(note, settings);
            samples.insert(samples.end(), rendered.begin(), rendered.end());
        }
        return samples;
    });
}

AudioClipPtr MixClips(std::string name, const std::vector<ClipLayer>& layers) {
    const auto first =
        std::find_if(layers.begin(), layers.end(), [](const ClipLayer& layer) { return layer.clip; });
    // The first layer that has a clip sets the rate; with none, the result is an empty clip at the
    // default rate.
    const int sampleRate = first != layers.end() ? first->clip->SampleRate() : kRate;
    struct Placed {
        AudioClipPtr clip;
        float gain;
        std::size_t start;
    };
    std::vector<Placed> placed;
    std::size_t count = 0;
    for (const ClipLayer& layer : layers) {
        if (!layer.clip) {
            log::Warning("audio clip '{}': a layer has no clip, leaving it out", name);
            continue;
        }
        // A negative offset counts as 0, since a layer cannot start before the mix does.
        const auto start = static_cast<std::size_t>(std::lround(std::max(layer.offset, 0.0) * sampleRate));
        count = std::max(count, start + SampleCountAtRate(*layer.clip, sampleRate));
        placed.push_back({layer.clip, layer.gain, start});
    }
    return MakeAudioClipLater(std::move(name), count, sampleRate, [count, placed, sampleRate] {
        std::vector<float> mixed(count, 0.0f);
        for (const Placed& layer : placed) {
            const std::vector<float> samples = SamplesAtRate(*layer.clip, sampleRate);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // Stays in range because the count was taken as the furthest end of any layer,
                // measured with SampleCountAtRate.
                mixed[layer.start + i] += layer.gain * samples[i];
            }
        }
        // Only ever scales down, so a quiet mix keeps its level. A peak of 1.6 multiplies every
        // sample by 0.625, which preserves the balance between layers.
        if (Loudest(mixed) > 1.0f) {
            ScaleToPeak(mixed, 1.0f);
        }
        return mixed;
    });
}

AudioClipPtr ConcatenateClips(std::string name, const std::vector<AudioClipPtr>& clips) {
    const auto first =
        std::find_if(clips.begin(), clips.end(), [](const AudioClipPtr& clip) { return clip; });
    const int sampleRate = first != clips.end() ? (*first)->SampleRate() : kRate;
    std::vector<AudioClipPtr> parts;
    std::size_t count = 0;
    for (const AudioClipPtr& clip : clips) {
        if (!clip) {
            log::Warning("audio clip '{}': one of the parts has no clip, leaving it out", name);
            continue;
        }
        // Counted at the common rate, not the part's own, to match the resampled data joined
        // below.
        count += SampleCountAtRate(*clip, sampleRate);
        parts.push_back(clip);
    }
    return MakeAudioClipLater(std::move(name), count, sampleRate, [count, parts, sampleRate] {
        std::vector<float> joined;
        joined.reserve(count);
        for (const AudioClipPtr& clip : parts) {
            const std::vector<float> samples = SamplesAtRate(*clip, sampleRate);
            joined.insert(joined.end(), samples.begin(), samples.end());
        }
        return joined;
    });
}

AudioClipPtr ChangePitch(const AudioClipPtr& clip, double pitch) {
    // A null clip comes back as null, before anything below dereferences it.
    if (!clip || pitch == 1.0) {
        return clip;
    }
    // The negated range test also catches NaN.
    if (!(pitch >= kMinPitch && pitch <= kMaxPitch)) {
        log::Warning("audio clip '{}': pitch {} is outside {}..{}, keeping the clip as it is", clip->Name(),
                     pitch, kMinPitch, kMaxPitch);
        return clip;
    }
    // The same count that Resample works out later. The sample rate stays the same while the
    // samples are read faster: at pitch 2, 1000 samples become 500, taken from every second one.
    const std::size_t count = clip->Empty() ? 0 : ResampledCount(clip->SampleCount(), pitch);
    return MakeAudioClipLater(clip->Name(), count, clip->SampleRate(),
                              [clip, pitch] { return Resample(clip->Samples(), pitch); });
}

}  // namespace engine
