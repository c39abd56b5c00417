#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "game/presentation/sound_fx.h"

namespace engine {
class AudioSource;
}

namespace sarvoli {

// The game's one music and sound-effect player, on a long-lived object of the persistent scene and reached
// through `audioLib`. It owns a music source (routed to the mixer's Music group, "musicVolume") and an
// effects source (the SFX group, "sfxVolume"). Music asked for again while it plays goes on undisturbed;
// music stops while an advertisement plays and the same clip starts again from its beginning once the
// ad is over: a rewarded video that paid out, or an ad that ended without paying (closed early, an
// interstitial, a show that failed), which would otherwise leave the game silent for the rest of the run.
class AudioStatic : public engine::Component {
  public:
    struct Wiring {
        std::vector<engine::AudioClipPtr> musicList;
        std::vector<SoundFxData> soundFx;  // each id at most once
        std::vector<engine::AudioClipPtr> magicSound;
        engine::AudioSource* musicPlay = nullptr;
        engine::AudioSource* soundPlay = nullptr;
    };

    explicit AudioStatic(Wiring wiring);

    static AudioStatic* audioLib;

    std::vector<engine::AudioClipPtr> musicList;
    std::vector<SoundFxData> soundFx;
    std::vector<engine::AudioClipPtr> magicSound;
    // The combo banner stops this source when a combo starts and plays it again when the combo ends.
    engine::WeakRef<engine::AudioSource> musicPlay;
    engine::WeakRef<engine::AudioSource> soundPlay;

    void PlayRandomMusic();
    // Nothing happens for an index outside the music list (a warning is logged).
    void PlayMusic(int index);
    // Once, at full volume, over whatever else plays; a missing id logs "Can't find SFX with Id: {0}".
    void PlaySound(SoundFx id);
    void PlaySound(const engine::AudioClipPtr& clip);
    void PlayMagicSound(int index);

    // The ads manager's events, which belong to `owner`.
    struct AdEvents {
        engine::Event<>& onAdPlay;
        engine::Event<>& onAdFinishes;
        engine::Event<>& onAdEndsWithoutReward;
    };
    // Hooks all three up; the player lets go of them when it is destroyed (if the owner still lives).
    void Subscribe(engine::Object& owner, const AdEvents& events);
    void OnAdPlay();
    void OnAdFinishes();
    void OnAdEndsWithoutReward() { OnAdFinishes(); }

    const engine::AudioClipPtr& LastClip() const { return _lastClip; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Goes on undisturbed when the music source already plays `clip`; otherwise plays it from its start.
    void PlayTrack(const engine::AudioClipPtr& clip);
    void Unsubscribe();

    engine::AudioClipPtr _lastClip;
    std::map<SoundFx, engine::AudioClipPtr> _sfxDictionary;
    engine::WeakRef<engine::Object> adsOwner_;
    std::optional<AdEvents> adEvents_;
    engine::SubscriptionId adPlaySubscription_ = 0;
    engine::SubscriptionId adFinishesSubscription_ = 0;
    engine::SubscriptionId adEndsSubscription_ = 0;
};

}  // namespace sarvoli
