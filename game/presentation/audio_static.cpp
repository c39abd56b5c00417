/*
 * Plays music on one source and effects on another, for callers that reach it through audioLib.
 * Music requests pass through PlayTrack, which leaves a track alone if it is already running;
 * effects are found by id, index or clip and end in a single one-shot call. Advertisement events
 * put the current clip aside in _lastClip and later start it again.
 */
#include "game/presentation/audio_static.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace sarvoli {

// Null before Awake and after the registered player is destroyed, so callers must check it.
AudioStatic* AudioStatic::audioLib = nullptr;

AudioStatic::AudioStatic(Wiring wiring)
    : musicList(std::move(wiring.musicList)),
      soundFx(std::move(wiring.soundFx)),
      magicSound(std::move(wiring.magicSound)),
      musicPlay(wiring.musicPlay),
      soundPlay(wiring.soundPlay) {}

void AudioStatic::Awake() {
    audioLib = this;
    for (const SoundFxData& entry : soundFx) {
        // emplace keeps the first clip if an id occurs twice.
        _sfxDictionary.emplace(entry.id, entry.clip);
    }
}

void AudioStatic::OnDestroy() {
    Unsubscribe();
    // Clears the pointer only if it still names this player, so destroying an older one does not
    // unregister its successor.
    if (audioLib == this) {
        audioLib = nullptr;
    }
}

void AudioStatic::PlayRandomMusic() {
    if (musicList.empty() || !musicPlay) {
        return;
    }
    // The size is passed as the upper bound, so this relies on Range excluding it: three tracks
    // give 0, 1 or 2.
    const int index = world().random().Range(0, static_cast<int>(musicList.size()));
    PlayTrack(musicList[static_cast<std::size_t>(index)]);
}

void AudioStatic::PlayMusic(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= musicList.size()) {
        engine::log::Warning("There is no music track {}", index);
        return;
    }
    if (musicPlay) {
        PlayTrack(musicList[static_cast<std::size_t>(index)]);
    }
}

void AudioStatic::PlayTrack(const engine::AudioClipPtr& clip) {
    // The track still set on a source that was stopped (the combo banner stops the level music, and a
    // level that ends during a combo never starts it again) is silent: it plays like any other track.
    if (musicPlay->Clip() == clip && !musicPlay->IsStopped()) {
        return;
    }
    musicPlay->Stop();
    musicPlay->SetClip(clip);
    musicPlay->Play();
}

void AudioStatic::PlaySound(SoundFx id) {
    const auto found = _sfxDictionary.find(id);
    if (found == _sfxDictionary.end()) {
        engine::log::Warning("Can't find SFX with Id: {}", SoundFxName(id));
        return;
    }
    PlaySound(found->second);
}

void AudioStatic::PlaySound(const engine::AudioClipPtr& clip) {
    if (soundPlay && clip) {
        soundPlay->PlayOneShot(clip, 1);
    }
}

void AudioStatic::PlayMagicSound(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= magicSound.size()) {
        engine::log::Warning("There is no magic sound {}", index);
        return;
    }
    PlaySound(magicSound[static_cast<std::size_t>(index)]);
}

void AudioStatic::Subscribe(engine::Object& owner, const AdEvents& events) {
    // Dropping earlier hooks first keeps a repeated call from handling each event twice.
    Unsubscribe();
    adsOwner_ = &owner;
    // AdEvents holds references and so cannot be assigned; emplace builds a new one in place.
    adEvents_.emplace(events);
    adPlaySubscription_ = events.onAdPlay.Subscribe([this] { OnAdPlay(); });
    adFinishesSubscription_ = events.onAdFinishes.Subscribe([this] { OnAdFinishes(); });
    adEndsSubscription_ = events.onAdEndsWithoutReward.Subscribe([this] { OnAdEndsWithoutReward(); });
}

void AudioStatic::Unsubscribe() {
    // The stored references point into the owner, so they may be used only while it lives. The
    // handlers capture this, so they have to be removed before the player goes.
    if (adsOwner_ && adEvents_) {
        adEvents_->onAdPlay.Unsubscribe(adPlaySubscription_);
        adEvents_->onAdFinishes.Unsubscribe(adFinishesSubscription_);
        adEvents_->onAdEndsWithoutReward.Unsubscribe(adEndsSubscription_);
    }
    adsOwner_.Reset();
    adEvents_.reset();
}

void AudioStatic::OnAdPlay() {
    if (!musicPlay) {
        return;
    }
    // A second ad over the first finds the source already cleared: the clip put aside stays put aside.
    if (musicPlay->Clip()) {
        _lastClip = musicPlay->Clip();
    }
    musicPlay->Stop();
    musicPlay->SetClip(nullptr);
}

void AudioStatic::OnAdFinishes() {
    // With nothing put aside there is nothing to resume, so a second end event does not restart
    // the music.
    if (!_lastClip || !musicPlay) {
        return;
    }
    musicPlay->SetClip(_lastClip);
    musicPlay->Play();
    // Emptied once resumed, so the clip is used for one return only.
    _lastClip = nullptr;
}

}  // namespace sarvoli
