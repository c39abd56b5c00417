#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "engine/audio/musical_note.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {

namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;
constexpr double kNyquist = kRate / 2.0;

std::size_t SampleCountFor(const std::string& clipName, double seconds) {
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
    if (frequency > 0 && frequency < kNyquist) {
        return frequency;
    }
    log::Warning("audio clip '{}': frequency {} Hz is outside 0..{} Hz, leaving that voice silent", clipName,
                 frequency, kNyquist);
    return std::nullopt;
}

float PeakLevel(float amplitude) {
    return std::isfinite(amplitude) ? std::clamp(amplitude, 0.0f, 1.0f) : 0.0f;
}

// Adds a wave whose frequency may change over time (seconds → Hz) into `samples`, at `level`.
void AddWave(std::vector<float>& samples, Waveform waveform, const std::function<double(double)>& frequencyAt,
             float level) {
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double step = frequencyAt(static_cast<double>(i) / kRate) / kRate;
        samples[i] += level * WaveSample(waveform, phase, step);
        phase = std::fmod(phase + step, 1.0);
    }
}

void AddSteadyWave(std::vector<float>& samples, Waveform waveform, double frequency, float level) {
    AddWave(
        samples, waveform, [frequency](double) { return frequency; }, level);
}

AudioClipPtr Shaped(std::string name, std::vector<float> samples, const Envelope& envelope) {
    ApplyEnvelope(samples, envelope, kRate);
    return MakeAudioClip(std::move(name), std::move(samples), kRate);
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 0;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

void ScaleToPeak(std::vector<float>& samples, float peak) {
    const float loudest = Loudest(samples);
    if (loudest > 0) {
        for (float& sample : samples) {
            sample *= peak / loudest;
        }
    }
}

// Linear interpolation through `samples`, reading `step` input samples per output sample. The result is cut
// at the longest clip a generator makes, however odd the clip's own sample rate.
std::vector<float> Resample(const std::vector<float>& samples, double step) {
    if (samples.empty()) {
        return {};
    }
    const double wanted = std::ceil(static_cast<double>(samples.size()) / step);
    const auto count = static_cast<std::size_t>(std::min(wanted, kMaxClipSeconds * kRate));
    std::vector<float> resampled(count);
    const std::size_t last = samples.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double position = static_cast<double>(i) * step;
        const auto index = std::min(static_cast<std::size_t>(position), last);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float next = samples[std::min(index + 1, last)];
        resampled[i] = samples[index] + (next - samples[index]) * fraction;
    }
    return resampled;
}

std::vector<float> SamplesAtRate(const AudioClip& clip, int sampleRate) {
    if (clip.SampleRate() == sampleRate) {
        return clip.Samples();
    }
    return Resample(clip.Samples(), static_cast<double>(clip.SampleRate()) / sampleRate);
}

std::vector<float> RenderNote(const std::string& clipName, const std::string& pitch, std::size_t count,
                              const MelodySettings& settings) {
    std::vector<float> samples(count, 0.0f);
    if (pitch == "-") {
        return samples;
    }
    const std::optional<int> midi = ParseMidiNote(pitch);
    if (!midi) {
        log::Warning("audio clip '{}': note '{}' is neither a note name nor a MIDI number, playing a rest",
                     clipName, pitch);
        return samples;
    }
    const double frequency = MidiNoteFrequency(*midi);
    float total = 0;
    for (float harmonic : settings.instrument.harmonics) {
        total += std::abs(harmonic);
    }
    for (std::size_t k = 0; k < settings.instrument.harmonics.size(); ++k) {
        const double overtone = frequency * static_cast<double>(k + 1);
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
        return 60.0 / tempo;
    }
    log::Warning("audio clip '{}': tempo {} is not a positive number of beats per minute, using 60", clipName,
                 tempo);
    return 1.0;
}

}  // namespace

AudioClipPtr MakeChord(std::string name, const ChordSettings& settings) {
    std::vector<float> samples(SampleCountFor(name, settings.seconds), 0.0f);
    const auto voices = static_cast<float>(std::max<std::size_t>(settings.frequencies.size(), 1));
    for (double requested : settings.frequencies) {
        if (const auto frequency = AudibleFrequency(name, requested)) {
            AddSteadyWave(samples, settings.waveform, *frequency, PeakLevel(settings.amplitude) / voices);
        }
    }
    return Shaped(std::move(name), std::move(samples), settings.envelope);
}

AudioClipPtr MakeTone(std::string name, const ToneSettings& settings) {
    return MakeChord(std::move(name), {.waveform = settings.waveform,
                                       .frequencies = {settings.frequency},
                                       .seconds = settings.seconds,
                                       .envelope = settings.envelope,
                                       .amplitude = settings.amplitude});
}

AudioClipPtr MakeNoise(std::string name, const NoiseSettings& settings) {
    std::vector<float> samples(SampleCountFor(name, settings.seconds));
    Random random(settings.seed);
    // A one-pole low-pass: each sample moves a fixed fraction of the way toward the new noise value.
    const double smoothing =
        settings.lowPass > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * settings.lowPass / kRate) : 1.0;
    double filtered = 0;
    for (float& sample : samples) {
        filtered += smoothing * (random.Range(-1.0f, 1.0f) - filtered);
        sample = static_cast<float>(filtered);
    }
    ApplyEnvelope(samples, settings.envelope, kRate);
    ScaleToPeak(samples, PeakLevel(settings.amplitude));
    return MakeAudioClip(std::move(name), std::move(samples), kRate);
}

AudioClipPtr MakeSweep(std::string name, const SweepSettings& settings) {
    std::vector<float> samples(SampleCountFor(name, settings.seconds), 0.0f);
    const auto start = AudibleFrequency(name, settings.startFrequency);
    const auto end = AudibleFrequency(name, settings.endFrequency);
    if (start && end && !samples.empty()) {
        const double length = static_cast<double>(samples.size()) / kRate;
        const double ratio = *end / *start;
        AddWave(
            samples, settings.waveform,
            [from = *start, ratio, length](double t) { return from * std::pow(ratio, t / length); },
            PeakLevel(settings.amplitude));
    }
    return Shaped(std::move(name), std::move(samples), settings.envelope);
}

AudioClipPtr MakeSilence(std::string name, double seconds) {
    std::vector<float> samples(SampleCountFor(name, seconds), 0.0f);
    return MakeAudioClip(std::move(name), std::move(samples), kRate);
}

AudioClipPtr MakeMelody(std::string name, const std::vector<MelodyNote>& notes,
                        const MelodySettings& settings) {
    const double secondsPerBeat = SecondsPerBeat(name, settings.tempo);
    std::vector<float> samples;
    double elapsedBeats = 0;
    for (const MelodyNote& note : notes) {
        const double beats = note.beats > 0 ? note.beats : 0;
        if (!(note.beats >= 0)) {
            log::Warning("audio clip '{}': note '{}' lasts {} beats, skipping it", name, note.pitch,
                         note.beats);
        }
        elapsedBeats += beats;
        // Note boundaries come from the running total, so rounding never lets the melody drift.
        const std::size_t end = SampleCountFor(name, elapsedBeats * secondsPerBeat);
        const std::size_t count = end > samples.size() ? end - samples.size() : 0;
        const std::vector<float> rendered = RenderNote(name, note.pitch, count, settings);
        samples.insert(samples.end(), rendered.begin(), rendered.end());
    }
    return MakeAudioClip(std::move(name), std::move(samples), kRate);
}

AudioClipPtr MixClips(std::string name, const std::vector<ClipLayer>& layers) {
    const auto first =
        std::find_if(layers.begin(), layers.end(), [](const ClipLayer& layer) { return layer.clip; });
    const int sampleRate = first != layers.end() ? first->clip->SampleRate() : kRate;
    std::vector<float> mixed;
    for (const ClipLayer& layer : layers) {
        if (!layer.clip) {
            log::Warning("audio clip '{}': a layer has no clip, leaving it out", name);
            continue;
        }
        const std::vector<float> samples = SamplesAtRate(*layer.clip, sampleRate);
        const auto start = static_cast<std::size_t>(std::lround(std::max(layer.offset, 0.0) * sampleRate));
        mixed.resize(std::max(mixed.size(), start + samples.size()), 0.0f);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            mixed[start + i] += layer.gain * samples[i];
        }
    }
    if (Loudest(mixed) > 1.0f) {
        ScaleToPeak(mixed, 1.0f);
    }
    return MakeAudioClip(std::move(name), std::move(mixed), sampleRate);
}

AudioClipPtr ConcatenateClips(std::string name, const std::vector<AudioClipPtr>& clips) {
    const auto first =
        std::find_if(clips.begin(), clips.end(), [](const AudioClipPtr& clip) { return clip; });
    const int sampleRate = first != clips.end() ? (*first)->SampleRate() : kRate;
    std::vector<float> joined;
    for (const AudioClipPtr& clip : clips) {
        if (!clip) {
            log::Warning("audio clip '{}': one of the parts has no clip, leaving it out", name);
            continue;
        }
        const std::vector<float> samples = SamplesAtRate(*clip, sampleRate);
        joined.insert(joined.end(), samples.begin(), samples.end());
    }
    return MakeAudioClip(std::move(name), std::move(joined), sampleRate);
}

AudioClipPtr ChangePitch(const AudioClipPtr& clip, double pitch) {
    if (!clip || pitch == 1.0) {
        return clip;
    }
    if (!(pitch >= kMinPitch && pitch <= kMaxPitch)) {
        log::Warning("audio clip '{}': pitch {} is outside {}..{}, keeping the clip as it is", clip->Name(),
                     pitch, kMinPitch, kMaxPitch);
        return clip;
    }
    return MakeAudioClip(clip->Name(), Resample(clip->Samples(), pitch), clip->SampleRate());
}

}  // namespace engine
