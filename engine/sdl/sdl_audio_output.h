#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

// The sound card, through SDL's audio device: 44,100 Hz stereo 16-bit with 1,024-sample buffers and up to
// kChannels voices. SDL's audio thread mixes the playing voices straight from the clips' float samples into
// the device's buffer, so starting a sound converts and copies nothing (a clip whose samples are still
// being made on the worker thread is silent until they are ready, then plays from its start). When every
// voice is busy, the oldest one that does not loop is cut off to make room.
//
// This class owns SDL's audio subsystem: the backend should not initialise SDL_INIT_AUDIO itself, or the
// fallback below cannot change the driver. Destroy it before SDL_Quit.
class SdlAudioOutput : public IAudioOutput {
  public:
    static constexpr int kChannels = 32;

    // Opens the sound device. When the system's driver cannot (no sound card, no server), it retries with
    // SDL's silent "dummy" driver and logs a warning, so the game always runs. nullptr, with an error
    // logged, only when even that fails or another SdlAudioOutput is open.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", "disk", ...).
    const std::string& DriverName() const { return driver_; }

    bool Prepare(const AudioClipPtr& clip) override;
    VoiceId StartVoice(const AudioClipPtr& clip, float gain, bool loop) override;
    void SetVoiceGain(VoiceId voice, float gain) override;
    void StopVoice(VoiceId voice) override;
    void PauseVoice(VoiceId voice) override;
    void ResumeVoice(VoiceId voice) override;
    bool IsVoicePlaying(VoiceId voice) const override;

  private:
    // One sound being played. The audio thread reads and advances it; the main thread changes it, both
    // under the device's lock. The audio thread never drops a clip (a finished voice keeps it until the
    // main thread reuses the voice), so no clip is freed on the audio thread.
    struct Voice {
        VoiceId id = kNoVoice;
        AudioClipPtr clip;
        double position = 0;  // in the clip's samples
        double step = 1;      // clip samples per device sample
        float gain = 1;
        bool loop = false;
        bool paused = false;
        bool finished = false;  // reached its end (never for a loop)
    };

    SdlAudioOutput();

    static void FillBuffer(void* output, Uint8* buffer, int bytes);
    void Mix(std::int16_t* frames, int frameCount);
    static void AddVoice(Voice& voice, float* mixed, int frameCount);
    // The voice playing `id`, or nullptr; call with the device locked.
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // A free voice, else the oldest one that does not loop (cut off), else nullptr; call locked.
    Voice* VoiceForNewSound();

    std::string driver_;
    SDL_AudioDeviceID device_ = 0;
    std::vector<float> mixed_;  // one buffer's worth, mono, before conversion
    std::array<Voice, kChannels> voices_{};
    VoiceId lastVoice_ = kNoVoice;
};

}  // namespace engine
