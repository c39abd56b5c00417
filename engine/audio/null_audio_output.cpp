/*
 * Plays clips without sound by keeping time for them. StartVoice records a voice, and Advance
 * moves its position in seconds and removes it at the end of its clip. Being in voices_ is what
 * counts as playing, so a paused voice still does.
 */
#include "engine/audio/null_audio_output.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

bool NullAudioOutput::Prepare(const AudioClipPtr& clip) {
    return clip && !clip->Empty();
}

VoiceId NullAudioOutput::StartVoice(const AudioClipPtr& clip, float gain, bool loop) {
    if (!NullAudioOutput::Prepare(clip)) {
        return kNoVoice;
    }
    // Ids come from a rising counter and are not reused after a stop, so calls with an old id find
    // nothing and do nothing.
    voices_[++lastVoice_] = Voice{clip, gain, loop, false, 0};
    return lastVoice_;
}

void NullAudioOutput::SetVoiceGain(VoiceId voice, float gain) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.gain = gain;
    }
}

void NullAudioOutput::StopVoice(VoiceId voice) {
    voices_.erase(voice);
}

void NullAudioOutput::PauseVoice(VoiceId voice) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.paused = true;
    }
}

void NullAudioOutput::ResumeVoice(VoiceId voice) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.paused = false;
    }
}

bool NullAudioOutput::IsVoicePlaying(VoiceId voice) const {
    return voices_.contains(voice);
}

void NullAudioOutput::Advance(double unscaledSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.paused) {
            voice.position += unscaledSeconds;
        }
        if (voice.loop) {
            // A 1 s loop at 0.9 s advanced by 0.3 s continues at 0.2 s.
            voice.position = std::fmod(voice.position, voice.clip->Length());
        }
        // The tolerance absorbs rounding in the summed steps.
        const bool ended = !voice.loop && voice.position + kTimeEpsilon >= voice.clip->Length();
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

const NullAudioOutput::Voice* NullAudioOutput::FindVoice(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() ? &found->second : nullptr;
}

}  // namespace engine
