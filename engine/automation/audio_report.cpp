/*
 * Turns the mixer's current state into JSON. Music is read from the live sources, while effects
 * come from a log kept by the mixer, so that short sounds between two reports still show.
 */
#include "engine/automation/audio_report.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace engine {

namespace {

nlohmann::json MusicPlaying(const AudioMixer& mixer) {
    nlohmann::json music = nlohmann::json::array();
    for (const AudioSource* source : mixer.Sources()) {
        // A paused track is left out, but a playing one at zero volume stays in, with `audible`
        // false.
        if (source->OutputGroup() == AudioGroup::Music && !source->IsStopped() && !source->IsPaused()) {
            music.push_back({{"track", source->Clip()->Name()}, {"audible", source->HeardVolume() > 0}});
        }
    }
    return music;
}

}  // namespace

nlohmann::json DescribeAudio(AudioMixer& mixer) {
    nlohmann::json parameters = nlohmann::json::object();
    for (const AudioMixer::Parameter& parameter : mixer.ExposedParameters()) {
        parameters[std::string(parameter.name)] = parameter.decibels;
    }
    return {
        {"music", MusicPlaying(mixer)}, {"mixer", std::move(parameters)}, {"effects", mixer.TakeEffectLog()}};
}

}  // namespace engine
