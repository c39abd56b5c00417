/*
 * Holds a clip's samples either from the start or as a recipe that runs on first read. Both ways
 * end with samples limited to full scale and the rendered flag raised, and that flag lets later
 * readers skip the once-only gate. Clips made for later can also be queued for background
 * rendering as they are created.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_render_worker.h"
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

void ClipToFullScale(std::vector<float>& samples) {
    for (float& sample : samples) {
        // The finite test comes first because std::clamp would pass a NaN straight through.
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    }
}

}  // namespace

// Members initialise in declaration order, so the rate check reads name_ after the move and the
// count is taken before samples is emptied.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      sampleCount_(samples.size()),
      sampleRate_(ValidSampleRate(name_, sampleRate)),
      samples_(std::move(samples)) {
    ClipToFullScale(samples_);
    // Without this the first read would run RenderNow, which has no recipe here and would replace
    // the samples with silence.
    rendered_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, int sampleRate, Render render)
    : name_(std::move(name)),
      sampleCount_(sampleCount),
      sampleRate_(ValidSampleRate(name_, sampleRate)),
      render_(std::move(render)) {}

const std::vector<float>& AudioClip::Samples() const {
    if (!Rendered()) {
        std::call_once(renderOnce_, [this] { RenderNow(); });
    }
    return samples_;
}

void AudioClip::RenderNow() const {
    std::vector<float> samples = render_ ? render_() : std::vector<float>{};
    samples.resize(sampleCount_, 0.0f);
    ClipToFullScale(samples);
    samples_ = std::move(samples);
    // What the recipe held (settings, the clips it mixes) is not needed any more.
    render_ = nullptr;
    // Stored last, with release order, so a thread that sees true also sees the finished samples_.
    rendered_.store(true, std::memory_order_release);
}

AudioClipPtr MakeAudioClip(std::string name, std::vector<float> samples, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

AudioClipPtr MakeAudioClipLater(std::string name, std::size_t sampleCount, int sampleRate,
                                AudioClip::Render render) {
    auto clip =
        std::make_shared<const AudioClip>(std::move(name), sampleCount, sampleRate, std::move(render));
    if (CurrentClipRendering() == ClipRendering::InBackground) {
        RenderInBackground(clip);
    }
    return clip;
}

}  // namespace engine
