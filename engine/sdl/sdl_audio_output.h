#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace engine {

// The sound card, through SDL2_mixer: 44,100 Hz stereo with 1,024-sample buffers and kChannels mixer
// channels, one voice per channel. Clips are encoded as WAV in memory and loaded once per clip object
// (SDL_mixer converts them to the device format). When every channel is busy, the oldest voice that does
// not loop is cut off to make room.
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
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;  // to tell a live clip from a new one at a reused address
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = kNoVoice;
        AudioClipPtr clip;  // kept alive while its chunk may be playing
        bool loop = false;
    };

    explicit SdlAudioOutput(std::string driver);

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    void DropChunksOfDeadClips();
    // The channel playing `voice`, or -1.
    int ChannelOf(VoiceId voice) const;
    // A channel that is not playing, else the one holding the oldest voice that does not loop, else -1.
    int ChannelForNewVoice();

    std::string driver_;
    std::map<const AudioClip*, CachedChunk> chunks_;
    std::array<Channel, kChannels> channels_{};
    VoiceId lastVoice_ = kNoVoice;
};

}  // namespace engine
