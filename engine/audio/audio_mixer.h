#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_group.h"
#include "engine/audio/audio_output.h"
#include "engine/core/event.h"

namespace engine {

class AudioSource;
class World;

// The world's sound mixer (`world.Module<AudioMixer>()`): the groups Master, Music and SFX (Music and SFX
// route into Master), each with a volume in decibels and a mute switch, and the output sounds go to.
// Volumes are exposed as the parameters "musicVolume" and "sfxVolume"; every group starts at 0 dB.
//
// Once per frame, before anything else of the frame runs, the mixer advances the output and every enabled
// AudioSource by the frame's unscaled time (sound goes on while the game's time scale is 0) and passes
// changed gains on to the voices that are playing.
class AudioMixer {
  public:
    explicit AudioMixer(World& world);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Sets an exposed parameter, in dB (clamped to kSilentDecibels..kMaxDecibels). False, with a warning,
    // for an unknown name or a value that is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    // Reads an exposed parameter into `decibels`; false (and `decibels` untouched) for an unknown name.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    struct Parameter {
        std::string_view name;
        float decibels = 0;
    };
    // Every exposed parameter with its value, in a fixed order.
    std::vector<Parameter> ExposedParameters() const;

    // The enabled sources, in the order they became enabled.
    const std::vector<AudioSource*>& Sources() const { return sources_; }

    // The clips started on the SFX group (one-shots and plays) since the last call, oldest first, at most
    // the last kEffectLogLength of them. Tools read it to see which effects a moment played.
    static constexpr std::size_t kEffectLogLength = 256;
    std::vector<std::string> TakeEffectLog();

    // A group's own volume in dB, clamped to kSilentDecibels..kMaxDecibels; NaN is ignored with a warning.
    void SetGroupVolume(AudioGroup group, float decibels);
    float GroupVolume(AudioGroup group) const;
    void SetGroupMuted(AudioGroup group, bool muted);
    bool GroupMuted(AudioGroup group) const;
    // The linear gain of a sound routed to `group`: its gain times Master's, 0 when either is muted.
    float GroupGain(AudioGroup group) const;

    IAudioOutput& Output() { return *output_; }
    // Installs the output to use from now on (nullptr: a NullAudioOutput again). Sounds that were playing
    // start again from their beginning on the new output, so music survives the switch.
    void SetOutput(std::unique_ptr<IAudioOutput> output);

  private:
    friend class AudioSource;

    struct GroupState {
        float decibels = 0;
        bool muted = false;
    };

    // Sources take part in the per-frame pass while they are enabled.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void RunFrame();
    void NoteEffectStarted(const std::string& clipName);
    GroupState& State(AudioGroup group) { return groups_[static_cast<std::size_t>(group)]; }
    const GroupState& State(AudioGroup group) const { return groups_[static_cast<std::size_t>(group)]; }

    World& world_;
    std::unique_ptr<IAudioOutput> output_;
    std::array<GroupState, 3> groups_{};
    std::vector<AudioSource*> sources_;
    std::deque<std::string> effectLog_;
    SubscriptionId frameHook_ = 0;
};

}  // namespace engine
