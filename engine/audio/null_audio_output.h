#pragma once

#include <map>

#include "engine/audio/audio_output.h"

namespace engine {

// The output for headless runs: nothing is heard, but every voice is tracked on the frame clock (Advance),
// so a voice ends when its clip would have, and tests can read what would be playing and how loud.
class NullAudioOutput : public IAudioOutput {
  public:
    struct Voice {
        AudioClipPtr clip;
        float gain = 1;  // as asked, not clamped
        bool loop = false;
        bool paused = false;
        double position = 0;  // seconds into the clip
    };

    bool Prepare(const AudioClipPtr& clip) override;
    VoiceId StartVoice(const AudioClipPtr& clip, float gain, bool loop) override;
    void SetVoiceGain(VoiceId voice, float gain) override;
    void StopVoice(VoiceId voice) override;
    void PauseVoice(VoiceId voice) override;
    void ResumeVoice(VoiceId voice) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void Advance(double unscaledSeconds) override;

    // The voice while it plays, nullptr once it has ended or was never started.
    const Voice* FindVoice(VoiceId voice) const;
    // Voices that have started and not yet ended.
    std::size_t VoiceCount() const { return voices_.size(); }

  private:
    std::map<VoiceId, Voice> voices_;
    VoiceId lastVoice_ = kNoVoice;
};

}  // namespace engine
