#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

// One playing instance of a clip on an output. Ids are never reused by an output; 0 means "no voice".
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// Where sounds are heard: the sound card (SdlAudioOutput) or nothing at all (NullAudioOutput). The mixer
// owns the output in use and is the only caller. Gains are linear amplitude factors; an output clamps them
// to what it can play (0..1). Calls with an unknown or finished voice do nothing.
class IAudioOutput {
  public:
    virtual ~IAudioOutput() = default;

    // Gets the clip ready (its samples made, on a worker where the output has one) so that starting it
    // later costs nothing; StartVoice prepares on first use too. False when the clip cannot be played.
    virtual bool Prepare(const AudioClipPtr& clip) = 0;
    // Starts the clip from its beginning, repeating it until stopped when `loop` is set. kNoVoice when it
    // could not start.
    virtual VoiceId StartVoice(const AudioClipPtr& clip, float gain, bool loop) = 0;
    virtual void SetVoiceGain(VoiceId voice, float gain) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void PauseVoice(VoiceId voice) = 0;
    virtual void ResumeVoice(VoiceId voice) = 0;
    // True from StartVoice until the voice is stopped or, unless it loops, reaches its end; paused voices
    // count as playing.
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;
    // Called once per frame with the frame's unscaled length in seconds. Outputs that play in real time
    // ignore it; headless ones use it as their clock.
    virtual void Advance(double /*unscaledSeconds*/) {}
};

}  // namespace engine
