/*
 * Keeps a journal of the calls made on the output while the base class does the real voice
 * tracking. Each override forwards to NullAudioOutput and appends one AudioOutputCall to calls_,
 * so the journal stands in call order and voices still behave as in a plain headless run. The
 * query methods read that journal and leave it as it is. Advance and IsVoicePlaying are not
 * overridden, so neither leaves an entry.
 */
#include "engine/audio/recording_audio_output.h"

#include <fmt/format.h>

namespace engine {

namespace {

std::string_view KindName(AudioOutputCall::Kind kind) {
    switch (kind) {
        case AudioOutputCall::Kind::Prepare:
            return "prepare";
        case AudioOutputCall::Kind::Start:
            return "start";
        case AudioOutputCall::Kind::SetGain:
            return "gain";
        case AudioOutputCall::Kind::Stop:
            return "stop";
        case AudioOutputCall::Kind::Pause:
            return "pause";
        case AudioOutputCall::Kind::Resume:
            return "resume";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "call";
}

// A null clip is journalled under a placeholder name, so the attempt still shows.
std::string ClipName(const AudioClipPtr& clip) {
    return clip ? clip->Name() : "(none)";
}

}  // namespace

std::string AudioOutputCall::ToString() const {
    switch (kind) {
        case Kind::Prepare:
            return fmt::format("{} {}", KindName(kind), clip);
        case Kind::Start:
            return fmt::format("{} {} voice={} gain={:.3f} loop={}", KindName(kind), clip, voice, gain, loop);
        case Kind::SetGain:
            return fmt::format("{} voice={} gain={:.3f}", KindName(kind), voice, gain);
        // Stop, Pause and Resume carry nothing but the voice, as in "stop voice=3".
        default:
            return fmt::format("{} voice={}", KindName(kind), voice);
    }
}

bool RecordingAudioOutput::Prepare(const AudioClipPtr& clip) {
    calls_.push_back({AudioOutputCall::Kind::Prepare, kNoVoice, ClipName(clip)});
    return NullAudioOutput::Prepare(clip);
}

VoiceId RecordingAudioOutput::StartVoice(const AudioClipPtr& clip, float gain, bool loop) {
    // The base class runs first because the entry needs the id it hands out.
    const VoiceId voice = NullAudioOutput::StartVoice(clip, gain, loop);
    calls_.push_back({AudioOutputCall::Kind::Start, voice, ClipName(clip), gain, loop});
    return voice;
}

void RecordingAudioOutput::SetVoiceGain(VoiceId voice, float gain) {
    NullAudioOutput::SetVoiceGain(voice, gain);
    Record(AudioOutputCall::Kind::SetGain, voice, gain);
}

void RecordingAudioOutput::StopVoice(VoiceId voice) {
    NullAudioOutput::StopVoice(voice);
    Record(AudioOutputCall::Kind::Stop, voice);
}

void RecordingAudioOutput::PauseVoice(VoiceId voice) {
    NullAudioOutput::PauseVoice(voice);
    Record(AudioOutputCall::Kind::Pause, voice);
}

void RecordingAudioOutput::ResumeVoice(VoiceId voice) {
    NullAudioOutput::ResumeVoice(voice);
    Record(AudioOutputCall::Kind::Resume, voice);
}

std::vector<AudioOutputCall> RecordingAudioOutput::CallsOf(AudioOutputCall::Kind kind) const {
    std::vector<AudioOutputCall> matching;
    for (const AudioOutputCall& call : calls_) {
        if (call.kind == kind) {
            matching.push_back(call);
        }
    }
    return matching;
}

// Searches from the newest entry back. The pointer leads into calls_, so it holds only until the
// next recorded call or Clear. A failed start matches too, with kNoVoice as its voice.
const AudioOutputCall* RecordingAudioOutput::LastStartOf(std::string_view clipName) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->kind == AudioOutputCall::Kind::Start && it->clip == clipName) {
            return &*it;
        }
    }
    return nullptr;
}

// Clip stays empty and loop false, as the calls journalled here have neither.
void RecordingAudioOutput::Record(AudioOutputCall::Kind kind, VoiceId voice, float gain) {
    calls_.push_back({kind, voice, {}, gain});
}

}  // namespace engine
