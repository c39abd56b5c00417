#include "engine/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/audio/wav_encoder.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;

// SDL_mixer has one device and one set of channels per process.
bool deviceOpen = false;

struct OpenResult {
    std::optional<std::string> driver;
    std::string error;
};

OpenResult TryOpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {std::nullopt, SDL_GetError()};
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferSamples) != 0) {
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {std::nullopt, std::move(error)};
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    return {std::string(driver ? driver : "unknown"), {}};
}

int MixerVolume(float gain) {
    const float unit = gain > 0 ? std::min(gain, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(unit * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (deviceOpen) {
        log::Error("sound: the sound device is already open; close the other output first");
        return nullptr;
    }
    OpenResult opened = TryOpenDevice();
    if (!opened.driver) {
        log::Warning("sound: cannot open the sound device ({}); going on with the silent 'dummy' driver",
                     opened.error);
        // A hint of normal priority loses to the SDL_AUDIODRIVER variable, which may be what failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = TryOpenDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!opened.driver) {
        log::Error("sound: cannot open even the 'dummy' sound driver ({}); the game stays silent",
                   opened.error);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    deviceOpen = true;
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(std::move(*opened.driver)));
}

SdlAudioOutput::SdlAudioOutput(std::string driver) : driver_(std::move(driver)) {
    log::Info("sound: {} Hz on the '{}' driver", kFrequency, driver_);
}

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) {
        Mix_FreeChunk(cached.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool SdlAudioOutput::Prepare(const AudioClipPtr& clip) {
    return ChunkFor(clip) != nullptr;
}

VoiceId SdlAudioOutput::StartVoice(const AudioClipPtr& clip, float gain, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return kNoVoice;
    }
    const int channel = ChannelForNewVoice();
    if (channel < 0) {
        log::Warning("sound: all {} channels hold looping sounds, '{}' is not played", kChannels,
                     clip->Name());
        return kNoVoice;
    }
    Mix_Volume(channel, MixerVolume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log::Warning("sound: cannot play '{}' ({})", clip->Name(), Mix_GetError());
        return kNoVoice;
    }
    channels_[channel] = Channel{++lastVoice_, clip, loop};
    return lastVoice_;
}

void SdlAudioOutput::SetVoiceGain(VoiceId voice, float gain) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(gain));
    }
}

void SdlAudioOutput::StopVoice(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[channel] = Channel{};
    }
}

void SdlAudioOutput::PauseVoice(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlAudioOutput::ResumeVoice(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Resume(channel);
    }
}

bool SdlAudioOutput::IsVoicePlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClipPtr& clip) {
    if (!clip || clip->Empty()) {
        return nullptr;
    }
    DropChunksOfDeadClips();
    if (const auto found = chunks_.find(clip.get()); found != chunks_.end()) {
        return found->second.chunk;
    }
    const std::vector<std::uint8_t> wav = EncodeWav(*clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) {
        log::Warning("sound: cannot load clip '{}' ({})", clip->Name(), Mix_GetError());
        return nullptr;
    }
    chunks_[clip.get()] = CachedChunk{clip, chunk};
    return chunk;
}

void SdlAudioOutput::DropChunksOfDeadClips() {
    // A dead clip has no channel left (channels keep theirs alive), so its chunk is not playing.
    std::erase_if(chunks_, [](const auto& entry) {
        if (!entry.second.clip.expired()) {
            return false;
        }
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

int SdlAudioOutput::ChannelOf(VoiceId voice) const {
    if (voice == kNoVoice) {
        return -1;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels_[channel].voice == voice) {
            // Paused channels count as playing for SDL_mixer too.
            return Mix_Playing(channel) != 0 ? channel : -1;
        }
    }
    return -1;
}

int SdlAudioOutput::ChannelForNewVoice() {
    int oldest = -1;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
        const Channel& held = channels_[channel];
        if (!held.loop && (oldest < 0 || held.voice < channels_[oldest].voice)) {
            oldest = channel;
        }
    }
    if (oldest >= 0) {
        Mix_HaltChannel(oldest);
    }
    return oldest;
}

}  // namespace engine
