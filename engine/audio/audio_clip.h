#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: mono float samples in [-1, 1] at a fixed sample rate. The game ships no sound files, so clips
// are generated at start-up (see clip_synth.h). Clips are immutable and shared; outputs cache their
// converted form per clip.
class AudioClip {
  public:
    static constexpr int kDefaultSampleRate = 44100;

    // Samples outside [-1, 1] are clipped and non-finite ones become 0; a sample rate below 1 Hz is
    // replaced by the default, with a warning naming the clip.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);

    const std::string& Name() const { return name_; }
    // Samples per second.
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }
    std::size_t SampleCount() const { return samples_.size(); }
    // Seconds.
    double Length() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    bool Empty() const { return samples_.empty(); }

  private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

AudioClipPtr MakeAudioClip(std::string name, std::vector<float> samples,
                           int sampleRate = AudioClip::kDefaultSampleRate);

}  // namespace engine
