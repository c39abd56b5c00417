/*
 * Plays clips by mixing them on SDL's audio thread while the game's calls change the same voices
 * from outside. Open brings up a device, real or silent, and starts it; SDL then calls FillBuffer,
 * which goes through Mix and AddVoice to sum the voices as floats and convert them to 16-bit
 * stereo. Starting, stopping and querying a sound take the device's lock, the one guard over the
 * voice table. Clips are released outside that lock, so freeing samples never holds up the mixer.
 */
#include "engine/sdl/sdl_audio_output.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/audio/clip_render_worker.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;

// One device per process: the fallback below changes SDL's audio driver for everyone.
bool deviceOpen = false;

// An empty driver marks a failed attempt, and only then does the error text hold a reason.
struct OpenResult {
    std::optional<std::string> driver;
    SDL_AudioDeviceID device = 0;
    std::string error;
};

// Opens the default device in exactly the format asked for (SDL converts for the card if it must).
OpenResult TryOpenDevice(SDL_AudioCallback callback, void* userdata) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {std::nullopt, 0, SDL_GetError()};
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferSamples;
    wanted.callback = callback;
    wanted.userdata = userdata;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        std::string error = SDL_GetError();
        // Undoes the init above, so that a second attempt starts the subsystem afresh and can pick
        // another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {std::nullopt, 0, std::move(error)};
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    return {std::string(driver ? driver : "unknown"), device, {}};
}

// Limits a gain to 0..1. A NaN fails the comparison and becomes 0, so it cannot spoil the mix.
float PlayableGain(float gain) {
    return gain > 0 ? std::min(gain, 1.0f) : 0.0f;
}

// Clamps, scales and rounds to the nearest step, halves away from zero: 0.5 gives 16383.5 and then
// 16384, while -1 gives -32767. The clamp keeps the cast within 16 bits.
std::int16_t ToPcm16(float sample) {
    const float clipped = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(clipped >= 0 ? clipped + 0.5f : clipped - 0.5f);
}

// Holds the device's lock: the audio thread mixes nothing meanwhile.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (deviceOpen) {
        log::Error("sound: the sound device is already open; close the other output first");
        return nullptr;
    }
    // The output exists before the device, which calls back into it; the device starts paused.
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    OpenResult opened = TryOpenDevice(&SdlAudioOutput::FillBuffer, output.get());
    if (!opened.driver) {
        log::Warning("sound: cannot open the sound device ({}); going on with the silent 'dummy' driver",
                     opened.error);
        // A hint of normal priority loses to the SDL_AUDIODRIVER variable, which may be what failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = TryOpenDevice(&SdlAudioOutput::FillBuffer, output.get());
        // The override has done its work once the subsystem is up; dropping it lets a later Open
        // try the usual driver first.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!opened.driver) {
        log::Error("sound: cannot open even the 'dummy' sound driver ({}); the game stays silent",
                   opened.error);
        // The output's device_ is still 0 here, so its destructor touches neither the device nor
        // deviceOpen.
        return nullptr;
    }
    deviceOpen = true;
    output->driver_ = std::move(*opened.driver);
    output->device_ = opened.device;
    log::Info("sound: {} Hz on the '{}' driver", kFrequency, output->driver_);
    // Last on purpose: the callback begins to run only when the output is fully filled in.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::SdlAudioOutput() : mixed_(kBufferSamples) {}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) {
        return;
    }
    // Closing the device ends the callbacks, so the audio thread is done with the voices before
    // the members are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

// StartVoice comes through here as well, so a clip need not be prepared beforehand; doing so just
// gives its samples time to be ready.
bool SdlAudioOutput::Prepare(const AudioClipPtr& clip) {
    if (!clip || clip->Empty()) {
        return false;
    }
    RenderInBackground(clip);
    return true;
}

VoiceId SdlAudioOutput::StartVoice(const AudioClipPtr& clip, float gain, bool loop) {
    if (!Prepare(clip)) {
        return kNoVoice;
    }
    AudioClipPtr cutOff;  // freed after the lock, on this thread
    {
        const DeviceLock lock(device_);
        Voice* voice = VoiceForNewSound();
        if (voice == nullptr) {
            log::Warning("sound: all {} channels hold looping sounds, '{}' is not played", kChannels,
                         clip->Name());
            return kNoVoice;
        }
        // Taken out first, because overwriting the voice could otherwise drop the last reference
        // to the old clip under the lock. The step is the ratio of the rates: a 22050 Hz clip
        // advances 0.5 samples per device frame.
        cutOff = std::move(voice->clip);
        *voice = Voice{++lastVoice_,       clip, 0, static_cast<double>(clip->SampleRate()) / kFrequency,
                       PlayableGain(gain), loop};
    }
    return lastVoice_;
}

void SdlAudioOutput::SetVoiceGain(VoiceId voice, float gain) {
    const DeviceLock lock(device_);
    if (Voice* found = Find(voice)) {
        found->gain = PlayableGain(gain);
    }
}

void SdlAudioOutput::StopVoice(VoiceId voice) {
    // Declared before the lock, so it is destroyed after the unlock and the clip is not freed
    // while the mixer waits.
    AudioClipPtr stopped;
    const DeviceLock lock(device_);
    if (Voice* found = Find(voice)) {
        stopped = std::move(found->clip);
        *found = Voice{};
    }
}

void SdlAudioOutput::PauseVoice(VoiceId voice) {
    const DeviceLock lock(device_);
    if (Voice* found = Find(voice)) {
        found->paused = true;
    }
}

void SdlAudioOutput::ResumeVoice(VoiceId voice) {
    const DeviceLock lock(device_);
    if (Voice* found = Find(voice)) {
        found->paused = false;
    }
}

bool SdlAudioOutput::IsVoicePlaying(VoiceId voice) const {
    const DeviceLock lock(device_);
    return Find(voice) != nullptr;
}

SdlAudioOutput::Voice* SdlAudioOutput::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

// A finished voice counts as gone even though its slot still holds the id, so changing a sound
// that has ended does nothing. Ids are not reused when a slot is, so an old id cannot reach the
// newer sound.
const SdlAudioOutput::Voice* SdlAudioOutput::Find(VoiceId id) const {
    if (id == kNoVoice) {
        return nullptr;
    }
    for (const Voice& voice : voices_) {
        if (voice.id == id) {
            return voice.finished ? nullptr : &voice;
        }
    }
    return nullptr;
}

// Ids grow with each start, so the smallest id is the oldest sound. A free slot wins at once, even
// after a candidate was noted. Paused voices count as busy and can be cut off too.
SdlAudioOutput::Voice* SdlAudioOutput::VoiceForNewSound() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (voice.id == kNoVoice || voice.finished) {
            return &voice;
        }
        if (!voice.loop && (oldest == nullptr || voice.id < oldest->id)) {
            oldest = &voice;
        }
    }
    return oldest;
}

// Converts SDL's byte count to stereo frames of 4 bytes: 4096 bytes are 1024 frames.
void SdlAudioOutput::FillBuffer(void* output, Uint8* buffer, int bytes) {
    static_cast<SdlAudioOutput*>(output)->Mix(
        reinterpret_cast<std::int16_t*>(buffer),
        bytes / static_cast<int>(sizeof(std::int16_t) * kOutputChannels));
}

void SdlAudioOutput::Mix(std::int16_t* frames, int frameCount) {
    // On the audio thread, with the device locked by SDL.
    while (frameCount > 0) {
        // Works in pieces that fit the scratch buffer, whatever length SDL asks for: 2500 frames
        // become 1024, 1024 and 452.
        const int count = std::min(frameCount, static_cast<int>(mixed_.size()));
        std::fill_n(mixed_.begin(), count, 0.0f);
        for (Voice& voice : voices_) {
            AddVoice(voice, mixed_.data(), count);
        }
        for (int i = 0; i < count; ++i) {
            // Clipping comes after the sum: two voices at 0.7 add up to 1.4 and are cut to full
            // scale here.
            const std::int16_t sample = ToPcm16(mixed_[i]);
            for (int channel = 0; channel < kOutputChannels; ++channel) {
                *frames++ = sample;
            }
        }
        frameCount -= count;
    }
}

void SdlAudioOutput::AddVoice(Voice& voice, float* mixed, int frameCount) {
    // A clip still being made on the worker stays silent until it is ready; reading it then never waits.
    if (voice.id == kNoVoice || voice.finished || voice.paused || !voice.clip->Rendered()) {
        return;
    }
    const std::vector<float>& samples = voice.clip->Samples();
    const auto length = static_cast<double>(samples.size());
    for (int i = 0; i < frameCount; ++i) {
        if (voice.position >= length) {
            if (!voice.loop) {
                voice.finished = true;
                return;
            }
            // Keeps the fraction past the end, so a loop does not drift: in a 100-sample clip,
            // position 100.5 goes on at 0.5.
            voice.position -= length;
        }
        // The position is cut to a whole index with no blending between samples; at step 0.5 each
        // sample is used twice.
        mixed[i] += samples[static_cast<std::size_t>(voice.position)] * voice.gain;
        voice.position += voice.step;
    }
}

}  // namespace engine
