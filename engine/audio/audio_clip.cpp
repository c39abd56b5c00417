#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

int ValidSampleRate(const std::string& clipName, int sampleRate) {
    if (sampleRate >= 1) {
        return sampleRate;
    }
    log::Warning("audio clip '{}': sample rate {} Hz is not positive, using {} Hz", clipName, sampleRate,
                 AudioClip::kDefaultSampleRate);
    return AudioClip::kDefaultSampleRate;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(ValidSampleRate(name_, sampleRate)) {
    for (float& sample : samples_) {
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    }
}

AudioClipPtr MakeAudioClip(std::string name, std::vector<float> samples, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

}  // namespace engine
