/*
 * Tests music and sound effects in a headless world whose time the harness moves forward. The
 * fixture gives the player one looping source for music and another for effects, and tests reach
 * it through triggers, direct calls or the ad events. Many of them turn on one piece of state: an
 * ad takes the clip off the music source and keeps it as LastClip, and either end event puts it
 * back from its start. The playback time tells a restarted track from one that was left running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/log_capture.h"
#include "engine/core/world.h"
#include "engine/headless/harness.h"
#include "game/ads/ads_manager.h"
#include "game/presentation/audio_static.h"
#include "game/presentation/audio_trigger.h"
#include "game/presentation/game_sounds.h"
#include "game/scenes/audio_player.h"
#include "platform/ads/test_ad_network.h"

namespace sarvoli {
namespace {

engine::AudioClipPtr Tone(std::string name, double seconds) {
    return engine::MakeTone(std::move(name), {.seconds = seconds});
}

// The ads manager's two events, on an object of its own.
struct FakeAds : engine::Component {
    engine::Event<> onAdPlay;
    engine::Event<> onAdFinishes;
    engine::Event<> onAdEndsWithoutReward;
};

class AudioTest : public ::testing::Test {
  protected:
    AudioTest() {
        engine::GameObject* player = harness.world().CreateObject("AudioPlayer");
        music = player->AddComponent<engine::AudioSource>();
        // Both sources stay silent until asked, so whatever plays in a test was started by that
        // test.
        music->SetPlayOnAwake(false);
        music->SetLoop(true);
        effects = harness.world().CreateObject("Effects", player)->AddComponent<engine::AudioSource>();
        effects->SetPlayOnAwake(false);
        AudioStatic::Wiring wiring;
        wiring.musicList = {first, second};
        // Error is left out on purpose: a later test asks for it to get the warning about a
        // missing id.
        wiring.soundFx = {{SoundFx::Instant, chime}};
        wiring.magicSound = {chime};
        wiring.musicPlay = music;
        wiring.soundPlay = effects;
        audio = player->AddComponent<AudioStatic>(wiring);
        // Runs the player's start, after which it can be reached through AudioStatic::audioLib.
        harness.Frames(1);
    }

    FakeAds& Ads() {
        auto* ads = harness.world().CreateObject("Ads")->AddComponent<FakeAds>();
        // The component is passed along with its events. Two tests below destroy the player first
        // and the ads first, as both orders must work.
        audio->Subscribe(*ads, {ads->onAdPlay, ads->onAdFinishes, ads->onAdEndsWithoutReward});
        return *ads;
    }

    // Each call makes a new object, like a scene that has just opened. The trigger asks for its
    // music when it starts, in the frame below, so its fields must be set before that.
    void Trigger(int index, bool random = false) {
        auto* trigger = harness.world().CreateObject("Trigger")->AddComponent<AudioTrigger>();
        trigger->index = index;
        trigger->randomId = random;
        trigger->playMusicOnStart = true;
        harness.Frames(1);
    }

    engine::Harness harness;
    // Twenty seconds is longer than a test plays, so a small playback time means a restart and not
    // the loop coming round.
    engine::AudioClipPtr first = Tone("first", 20);
    engine::AudioClipPtr second = Tone("second", 20);
    // Shorter than the 0.3 seconds that the effect tests wait, so the chime is over by then.
    engine::AudioClipPtr chime = Tone("chime", 0.2);
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    AudioStatic* audio = nullptr;
};

TEST_F(AudioTest, ThePlayerPublishesItself) {
    EXPECT_EQ(AudioStatic::audioLib, audio);
}

TEST_F(AudioTest, AskingForTheTrackThatPlaysLeavesItRunning) {
    Trigger(0);
    EXPECT_EQ(music->Clip(), first);
    harness.Seconds(2);
    Trigger(0);
    // About two seconds have played. A restart by the second trigger would have put the time back
    // near zero.
    EXPECT_GT(music->Time(), 1.9);
    Trigger(1);
    EXPECT_EQ(music->Clip(), second);
    EXPECT_LT(music->Time(), 0.1);
}

TEST_F(AudioTest, ARandomTrackThatAlreadyPlaysGoesOnUndisturbed) {
    // With a single track in the list, the random choice must fall on the one that already plays.
    audio->musicList = {first};
    Trigger(0, true);
    harness.Seconds(1);
    audio->PlayRandomMusic();
    EXPECT_EQ(music->Clip(), first);
    EXPECT_GT(music->Time(), 0.9);
}

TEST_F(AudioTest, AStoppedSourceAskedForTheTrackItStillHoldsPlaysIt) {
    const std::vector<std::pair<const char*, std::function<void()>>> asks = {
        {"a trigger's track", [this] { Trigger(0); }},
        {"a random track", [this] { audio->PlayRandomMusic(); }},
    };
    audio->musicList = {first};
    for (const auto& [ask, askForTrack] : asks) {
        Trigger(0);
        harness.Seconds(1);
        // The combo banner stops the level music this way.
        music->Stop();
        // Stop leaves the clip on the source. A player that compared clips alone would take the
        // request as already met and stay silent, so it has to look at whether the source is
        // playing as well.
        ASSERT_EQ(music->Clip(), first);
        askForTrack();
        EXPECT_TRUE(music->IsPlaying()) << ask;
        EXPECT_LT(music->Time(), 0.01) << ask;
    }
}

TEST_F(AudioTest, ARewardedVideoSilencesTheMusicAndTheSameTrackRestartsWhenItPays) {
    FakeAds& ads = Ads();
    Trigger(1);
    harness.Seconds(2);
    ads.onAdPlay.Invoke();
    EXPECT_FALSE(music->IsPlaying());
    // The clip is taken off and not just stopped, and LastClip is what remembers the track until
    // the ad ends.
    EXPECT_EQ(music->Clip(), nullptr);
    EXPECT_EQ(audio->LastClip(), second);
    ads.onAdFinishes.Invoke();
    EXPECT_EQ(music->Clip(), second);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(music->Time(), 0.01);
    // Giving the track back also empties the memory, so nothing is left over for a later ad to
    // restore.
    EXPECT_EQ(audio->LastClip(), nullptr);
}

TEST_F(AudioTest, AnAdWithoutPayOutLeavesTheMusicOffUntilATriggerAsksEvenForTheSameTrack) {
    FakeAds& ads = Ads();
    Trigger(0);
    ads.onAdPlay.Invoke();
    // Neither end event is raised in these seconds, so nothing brings the music back by itself.
    harness.Seconds(3);
    EXPECT_FALSE(music->IsPlaying());
    // The source holds no clip now, so asking for the same track is not mistaken for a track that
    // already plays.
    Trigger(0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), first);
}

TEST_F(AudioTest, AnAdThatEndsWithoutPayingOutGivesTheSameTrackBackFromItsStart) {
    FakeAds& ads = Ads();
    Trigger(1);
    harness.Seconds(2);
    ads.onAdPlay.Invoke();
    ads.onAdEndsWithoutReward.Invoke();
    EXPECT_EQ(music->Clip(), second);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(music->Time(), 0.01);
}

TEST_F(AudioTest, ASecondAdOverTheFirstKeepsTheTrackPutAside) {
    FakeAds& ads = Ads();
    Trigger(1);
    harness.Frames(1);
    ads.onAdPlay.Invoke();
    // The source is already empty at the second event. Storing its clip again would replace the
    // remembered track with null, and the music could not come back.
    ads.onAdPlay.Invoke();
    EXPECT_EQ(audio->LastClip(), second);
    ads.onAdFinishes.Invoke();
    EXPECT_EQ(music->Clip(), second);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, ThePlayerLetsGoOfTheAdEventsWhenDestroyed) {
    FakeAds& ads = Ads();
    harness.world().Destroy(&audio->gameObject());
    harness.Frames(1);
    // A listener left behind would call into a destroyed player at the next ad.
    EXPECT_FALSE(ads.onAdPlay.HasListeners());
    EXPECT_FALSE(ads.onAdFinishes.HasListeners());
    EXPECT_FALSE(ads.onAdEndsWithoutReward.HasListeners());
    EXPECT_EQ(AudioStatic::audioLib, nullptr);
}

TEST_F(AudioTest, AnAdsManagerThatGoesFirstIsNotTouchedAgain) {
    FakeAds& ads = Ads();
    // The events are members of the ads component and go with it, so the player must not try to
    // unsubscribe from them when it is destroyed later.
    harness.world().Destroy(&ads.gameObject());
    harness.Frames(1);
    harness.world().Destroy(&audio->gameObject());
    harness.Frames(1);
    EXPECT_EQ(AudioStatic::audioLib, nullptr);
}

TEST_F(AudioTest, EffectsPlayOnceOverEachOtherAndAMissingIdIsNamed) {
    engine::LogCapture log;
    audio->PlaySound(SoundFx::Instant);
    audio->PlayMagicSound(0);
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_EQ(effects->Clip(), nullptr);  // one-shots leave the source's own clip alone
    audio->PlaySound(SoundFx::Error);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "Can't find SFX with Id: Error"));
    harness.Seconds(0.3);
    EXPECT_FALSE(effects->IsPlaying());
}

TEST_F(AudioTest, TriggersForwardEffectsAndTheOldIndexOverloadPlaysNothing) {
    auto* trigger = harness.world().CreateObject("Button")->AddComponent<AudioTrigger>();
    trigger->PlaySound(SoundFx::Instant);
    EXPECT_TRUE(effects->IsPlaying());
    // The first chime must have ended, or the next check would pass because of it and not because
    // of PlaySoundClip.
    harness.Seconds(0.3);
    trigger->PlaySoundClip(chime);
    EXPECT_TRUE(effects->IsPlaying());
    harness.Seconds(0.3);
    engine::LogCapture log;
    // A plain number selects the old overload, which logs its message and plays nothing; the
    // effect ids take the other one.
    trigger->PlaySound(3);
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_TRUE(log.Contains("This PlaySound() method is obsolete, use the overload instead"));
}

TEST_F(AudioTest, ATrackOutsideTheListIsRefusedWithAWarning) {
    engine::LogCapture log;
    // The list has two tracks, so the valid indices are 0 and 1. 5 lies past the end and -1 before
    // the start, and each gives one warning.
    audio->PlayMusic(5);
    audio->PlayMusic(-1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2);
    EXPECT_FALSE(music->IsPlaying());
}

TEST(AudioPlayerTest, TheGamesPlayerRoutesMusicAndEffectsToTheirMixerGroups) {
    engine::Harness harness;
    auto* ads = harness.world().CreateObject("Ads")->AddComponent<AdsManager>(
        AdsManager::Wiring{std::make_shared<platform::TestAdNetwork>("Yodo1"),
                           std::make_shared<platform::TestAdNetwork>("Appodeal")});
    // Uses the player the game itself builds, not the fixture's wiring, so this test covers the
    // real sources, lists and groups.
    BuildAudioPlayer(*harness.world().ActiveScene(), *ads);
    harness.Frames(1);
    AudioStatic* audio = AudioStatic::audioLib;
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->musicPlay->OutputGroup(), engine::AudioGroup::Music);
    EXPECT_TRUE(audio->musicPlay->Loop());
    EXPECT_EQ(audio->soundPlay->OutputGroup(), engine::AudioGroup::Sfx);
    EXPECT_EQ(audio->musicList.size(), 2u);
    auto& mixer = harness.world().Module<engine::AudioMixer>();
    // Read as decibels, -80 is a gain of 10^(-80/20) = 0.0001, below the 0.001 allowed. The
    // effects group must stay near 1, which shows that the two are turned down separately.
    ASSERT_TRUE(mixer.SetFloat("musicVolume", -80));
    EXPECT_LT(mixer.GroupGain(audio->musicPlay->OutputGroup()), 0.001f);
    EXPECT_GT(mixer.GroupGain(audio->soundPlay->OutputGroup()), 0.99f);

    engine::LogCapture log;
    audio->PlaySound(SoundFx::Instant);
    // The game's player has a sound for both ids, so neither may cause the warning that the
    // fixture's shorter list gives.
    audio->PlaySound(SoundFx::Error);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0);
    // The constant must be a valid index into the player's two tracks, or the call would be
    // refused and nothing would play.
    audio->PlayMusic(kLevelMusicTrack);
    EXPECT_TRUE(audio->musicPlay->IsPlaying());
}

TEST(GameSoundsTest, EverySoundIsMadeAndTheMusicIsLongEnoughToLoop) {
    for (const auto& clip :
         {game_sounds::InstantSound(), game_sounds::ErrorSound(), game_sounds::StarGlowSound()}) {
        // A missing clip ends the test here, before the lines below read through the pointer.
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->Empty()) << clip->Name();
        EXPECT_LT(clip->Length(), 2) << clip->Name();
    }
    for (const auto& clip :
         {game_sounds::LevelMusic(), game_sounds::MenuMusic(), game_sounds::ComboMusic()}) {
        ASSERT_NE(clip, nullptr);
        // Music has to last over 5 seconds, while an effect must stay under 2.
        EXPECT_GT(clip->Length(), 5) << clip->Name();
    }
}

}  // namespace
}  // namespace sarvoli
