/*
 * Tracks each playing sound as a Playback record that pairs an output voice with its own position,
 * and moves those positions on frame time instead of asking the output. Play and PlayOneShot go
 * through CanPlay and Start; after that the mixer's per-frame call advances the records, drops
 * ended ones and sends changed gains. Awake has to find the mixer before the source is enabled,
 * since registering, gains and the output all go through it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

namespace {

float Unit(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing without a restart; one-shots survive even a
    // real change.
    if (clip == clip_) {
        return;
    }
    if (main_) {
        Output().StopVoice(main_->voice);
        main_.reset();
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Unit(volume);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        log::Warning("AudioSource on '{}': pitch NaN ignored", gameObject().Name());
        return;
    }
    pitch_ = std::clamp(pitch, static_cast<float>(kMinPitch), static_cast<float>(kMaxPitch));
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "Play")) {
        return;
    }
    if (main_) {
        Output().StopVoice(main_->voice);
    }
    main_ = Start(clip_, 1, loop_);
    // Playing takes a paused source out of its pause, one-shots included.
    UnPause();
}

void AudioSource::Stop() {
    ForEachPlayback([this](Playback& playback) { Output().StopVoice(playback.voice); });
    main_.reset();
    oneShots_.clear();
}

void AudioSource::Pause() {
    ForEachPlayback([this](Playback& playback) {
        // The flag keeps a second Pause from reaching the output, and lets UnPause resume just the
        // voices that were held.
        if (!playback.paused) {
            playback.paused = true;
            Output().PauseVoice(playback.voice);
        }
    });
}

void AudioSource::UnPause() {
    ForEachPlayback([this](Playback& playback) {
        if (playback.paused) {
            playback.paused = false;
            Output().ResumeVoice(playback.voice);
        }
    });
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (CanPlay(clip, "PlayOneShot")) {
        oneShots_.push_back(Start(clip, Unit(volumeScale), false));
    }
}

bool AudioSource::IsPlaying() const {
    const auto sounding = [](const Playback& playback) { return !playback.paused; };
    return (main_ && sounding(*main_)) || std::any_of(oneShots_.begin(), oneShots_.end(), sounding);
}

bool AudioSource::IsPaused() const {
    return main_ && main_->paused;
}

float AudioSource::HeardVolume() const {
    return IsActiveAndEnabled() ? BaseGain() : 0.0f;
}

double AudioSource::Time() const {
    return main_ ? main_->position : 0.0;
}

void AudioSource::Awake() {
    mixer_ = &world().Module<AudioMixer>();
}

void AudioSource::OnEnable() {
    mixer_->Register(*this);
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Once unregistered the source gets no more frame calls, so nothing may be left playing whose
    // end would then go unnoticed.
    Stop();
    mixer_->Unregister(*this);
}

void AudioSource::AdvancePlayback(double unscaledSeconds) {
    const auto advance = [unscaledSeconds](Playback& playback) {
        if (playback.paused) {
            return false;
        }
        // Position counts seconds of the original clip: at pitch 2 a 1-second clip reaches its end
        // after 0.5 seconds of frame time.
        playback.position += unscaledSeconds * playback.pitch;
        if (playback.loop) {
            // A 2-second loop that reaches 2.1 wraps to 0.1, keeping the overshoot; length is
            // above zero because CanPlay refuses empty clips.
            playback.position = std::fmod(playback.position, playback.length);
            return false;
        }
        // The tolerance lets a sum of frame times that lands a rounding error short of the length
        // still count as ended.
        return playback.position + kTimeEpsilon >= playback.length;
    };
    // Ended voices are simply forgotten: the output ends them on its own, and stopping them here could
    // cut off the last moments a real sound card still has buffered.
    if (main_ && advance(*main_)) {
        main_.reset();
    }
    std::erase_if(oneShots_, advance);

    const float base = BaseGain();
    ForEachPlayback([this, base](Playback& playback) {
        const float gain = base * playback.volumeScale;
        if (gain != playback.sentGain) {
            Output().SetVoiceGain(playback.voice, gain);
            playback.sentGain = gain;
        }
    });
}

void AudioSource::MoveToOutput(IAudioOutput& output) {
    ForEachPlayback([&output](Playback& playback) {
        // Uses the last sent gain; a volume change since then is caught by the comparison in the
        // next AdvancePlayback.
        playback.voice = output.StartVoice(playback.played, playback.sentGain, playback.loop);
        playback.position = 0;
        // A new voice starts out sounding, so a held one has to be paused again.
        if (playback.paused) {
            output.PauseVoice(playback.voice);
        }
    });
}

bool AudioSource::CanPlay(const AudioClipPtr& clip, const char* what) const {
    if (!IsActiveAndEnabled()) {
        log::Warning("AudioSource on '{}': {} ignored, the source is disabled", gameObject().Name(), what);
        return false;
    }
    if (!clip || clip->Empty()) {
        log::Warning("AudioSource on '{}': {} ignored, {}", gameObject().Name(), what,
                     clip ? fmt::format("clip '{}' is empty", clip->Name()) : "there is no clip");
        return false;
    }
    return true;
}

AudioSource::Playback AudioSource::Start(const AudioClipPtr& clip, float volumeScale, bool loop) {
    Playback playback;
    playback.played = Pitched(clip);
    playback.volumeScale = volumeScale;
    playback.pitch = pitch_;
    playback.loop = loop;
    // Length comes from the original clip, not the pitched copy, because position already advances
    // by the pitch factor.
    playback.length = clip->Length();
    playback.sentGain = BaseGain() * volumeScale;
    playback.voice = Output().StartVoice(playback.played, playback.sentGain, loop);
    if (group_ == AudioGroup::Sfx) {
        mixer_->NoteEffectStarted(clip->Name());
    }
    return playback;
}

const AudioClipPtr& AudioSource::Pitched(const AudioClipPtr& clip) {
    if (pitch_ == 1.0f) {
        return clip;
    }
    for (const PitchedCopy& made : pitched_) {
        // Clips match by pointer, not by name, and the pitch must be exactly equal.
        if (made.from == clip && made.at == pitch_) {
            return made.copy;
        }
    }
    // At eight copies the earliest made is dropped, even if it was used a moment ago. The
    // reference returned below is good only until the list changes again, so Start stores the
    // pointer at once.
    if (pitched_.size() == kPitchedCopies) {
        pitched_.erase(pitched_.begin());
    }
    pitched_.push_back({clip, pitch_, ChangePitch(clip, pitch_)});
    return pitched_.back().copy;
}

float AudioSource::BaseGain() const {
    return muted_ ? 0.0f : volume_ * mixer_->GroupGain(group_);
}

IAudioOutput& AudioSource::Output() const {
    return mixer_->Output();
}

}  // namespace engine
