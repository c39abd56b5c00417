#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/null_audio_output.h"

namespace engine {

// One call that reached a RecordingAudioOutput.
struct AudioOutputCall {
    enum class Kind { Prepare, Start, SetGain, Stop, Pause, Resume };

    Kind kind = Kind::Start;
    VoiceId voice = kNoVoice;  // the voice started (kNoVoice if it failed) or addressed
    std::string clip;          // the clip's name: Prepare, Start
    float gain = 0;            // Start, SetGain
    bool loop = false;         // Start

    // "start coin voice=3 gain=0.500 loop=false", for journals and failure messages.
    std::string ToString() const;
};

// A headless output that also keeps a journal of every call, so tests can check "the coin clip started
// at gain 0.5" or "the music voice was turned down".
class RecordingAudioOutput : public NullAudioOutput {
  public:
    bool Prepare(const AudioClipPtr& clip) override;
    VoiceId StartVoice(const AudioClipPtr& clip, float gain, bool loop) override;
    void SetVoiceGain(VoiceId voice, float gain) override;
    void StopVoice(VoiceId voice) override;
    void PauseVoice(VoiceId voice) override;
    void ResumeVoice(VoiceId voice) override;

    const std::vector<AudioOutputCall>& Calls() const { return calls_; }
    std::vector<AudioOutputCall> CallsOf(AudioOutputCall::Kind kind) const;
    // The most recent start of a clip with that name, nullptr if it never started.
    const AudioOutputCall* LastStartOf(std::string_view clipName) const;
    void Clear() { calls_.clear(); }

  private:
    void Record(AudioOutputCall::Kind kind, VoiceId voice, float gain = 0);

    std::vector<AudioOutputCall> calls_;
};

}  // namespace engine
