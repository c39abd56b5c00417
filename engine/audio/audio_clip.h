#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound: mono float samples in [-1, 1] at a fixed sample rate. The game ships no sound files, so clips
// are generated (see clip_synth.h). Generated clips know their length at once but make their samples the
// first time something reads them, so a run that never plays a clip (headless, with no sound card) never
// pays for it. Clips are immutable and shared; outputs cache their converted form per clip.
class AudioClip {
  public:
    static constexpr int kDefaultSampleRate = 44100;
    // Makes a clip's samples; runs once, on whichever thread reads them first.
    using Render = std::function<std::vector<float>()>;

    // Samples outside [-1, 1] are clipped and non-finite ones become 0; a sample rate below 1 Hz is
    // replaced by the default, with a warning naming the clip.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
    // A clip of `sampleCount` samples that `render` makes when they are first read. What `render` returns
    // is cut or padded with silence to `sampleCount`, and clipped like the samples above.
    AudioClip(std::string name, std::size_t sampleCount, int sampleRate, Render render);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Samples per second.
    int SampleRate() const { return sampleRate_; }
    // Makes the samples first if they are not made yet (safe from any thread; a second reader waits for
    // the first).
    const std::vector<float>& Samples() const;
    std::size_t SampleCount() const { return sampleCount_; }
    // Seconds.
    double Length() const { return static_cast<double>(sampleCount_) / sampleRate_; }
    bool Empty() const { return sampleCount_ == 0; }
    // Whether the samples are made already.
    bool Rendered() const { return rendered_.load(std::memory_order_acquire); }

  private:
    void RenderNow() const;

    std::string name_;
    std::size_t sampleCount_;
    int sampleRate_;
    mutable std::once_flag renderOnce_;
    mutable Render render_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> rendered_{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

AudioClipPtr MakeAudioClip(std::string name, std::vector<float> samples,
                           int sampleRate = AudioClip::kDefaultSampleRate);
// A clip made later (see the constructor). Under ClipRendering::InBackground its samples are also queued
// for the background worker at once, so they are ready before anything plays them.
AudioClipPtr MakeAudioClipLater(std::string name, std::size_t sampleCount, int sampleRate,
                                AudioClip::Render render);

}  // namespace engine
