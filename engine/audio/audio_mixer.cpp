/*
 * Keeps volume and mute per group, owns the output, and drives the enabled sources once per frame
 * through a hook on the world. Named parameters are a thin layer over the group volumes, so both
 * routes meet in the same clamp. Sources add and remove themselves and ask for their group's gain
 * while advancing, which is how a volume change reaches voices already playing. Started effects
 * are reported back into a bounded log.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/audio/decibels.h"
#include "engine/audio/null_audio_output.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

struct ExposedParameter {
    std::string_view name;
    AudioGroup group;
};

// Master has no entry, so its volume can be set through SetGroupVolume but not by name.
constexpr std::array kExposedParameters = {ExposedParameter{"musicVolume", AudioGroup::Music},
                                           ExposedParameter{"sfxVolume", AudioGroup::Sfx}};

std::optional<AudioGroup> ExposedGroup(std::string_view parameter) {
    for (const ExposedParameter& exposed : kExposedParameters) {
        if (exposed.name == parameter) {
            return exposed.group;
        }
    }
    return std::nullopt;
}

}  // namespace

AudioMixer::AudioMixer(World& world) : world_(world), output_(std::make_unique<NullAudioOutput>()) {
    // The Sound phase opens the frame, so a sound started during frame N has been heard for exactly one
    // frame's time when frame N + 1 advances it.
    frameHook_ = world_.AddHook(FramePhase::Sound, [this] { RunFrame(); });
}

AudioMixer::~AudioMixer() {
    // The hook captures this, so it must be gone before the mixer is.
    world_.RemoveHook(frameHook_);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const std::optional<AudioGroup> group = ExposedGroup(parameter);
    if (!group) {
        log::Warning("audio mixer: no exposed parameter '{}' (there are musicVolume and sfxVolume)",
                     parameter);
        return false;
    }
    // Checked here as well because SetGroupVolume returns nothing, and the caller would otherwise
    // be told true.
    if (std::isnan(decibels)) {
        log::Warning("audio mixer: '{}' cannot be set to NaN dB", parameter);
        return false;
    }
    SetGroupVolume(*group, decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const std::optional<AudioGroup> group = ExposedGroup(parameter);
    if (!group) {
        return false;
    }
    decibels = GroupVolume(*group);
    return true;
}

std::vector<AudioMixer::Parameter> AudioMixer::ExposedParameters() const {
    std::vector<Parameter> parameters;
    for (const ExposedParameter& exposed : kExposedParameters) {
        parameters.push_back({exposed.name, GroupVolume(exposed.group)});
    }
    return parameters;
}

std::vector<std::string> AudioMixer::TakeEffectLog() {
    std::vector<std::string> taken(std::make_move_iterator(effectLog_.begin()),
                                   std::make_move_iterator(effectLog_.end()));
    effectLog_.clear();
    return taken;
}

void AudioMixer::NoteEffectStarted(const std::string& clipName) {
    // At the limit the oldest name goes first: with 256 held, the 257th start drops the first one
    // and the log stays at 256.
    if (effectLog_.size() == kEffectLogLength) {
        effectLog_.pop_front();
    }
    effectLog_.push_back(clipName);
}

void AudioMixer::SetGroupVolume(AudioGroup group, float decibels) {
    if (std::isnan(decibels)) {
        log::Warning("audio mixer: group {} cannot be set to NaN dB", AudioGroupName(group));
        return;
    }
    State(group).decibels = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
}

float AudioMixer::GroupVolume(AudioGroup group) const {
    return State(group).decibels;
}

void AudioMixer::SetGroupMuted(AudioGroup group, bool muted) {
    State(group).muted = muted;
}

bool AudioMixer::GroupMuted(AudioGroup group) const {
    return State(group).muted;
}

float AudioMixer::GroupGain(AudioGroup group) const {
    const auto gainOf = [this](AudioGroup g) {
        return State(g).muted ? 0.0f : DecibelsToGain(State(g).decibels);
    };
    // With Master at gain 0.5 and Music at 0.5, Music sounds at 0.25; Master itself is not
    // multiplied twice and stays at 0.5.
    const float master = gainOf(AudioGroup::Master);
    return group == AudioGroup::Master ? master : master * gainOf(group);
}

void AudioMixer::SetOutput(std::unique_ptr<IAudioOutput> output) {
    output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
    // The assignment above destroyed the old output, so its voice ids mean nothing now and each
    // source must start its voices afresh.
    for (AudioSource* source : sources_) {
        source->MoveToOutput(*output_);
    }
}

void AudioMixer::Register(AudioSource& source) {
    // A source listed twice would be advanced twice per frame and run at double speed.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void AudioMixer::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioMixer::RunFrame() {
    const double elapsed = world_.time().unscaledDeltaTime;
    // Output and sources get the same elapsed time, so an output that uses it as its clock stays
    // in step with the sources' positions.
    output_->Advance(elapsed);
    for (AudioSource* source : sources_) {
        source->AdvancePlayback(elapsed);
    }
}

}  // namespace engine
