/*
 * Plays clips through audio sources in a simulated world and checks what reaches the output
 * underneath. A source's call goes through the world's mixer to a recording output, which logs
 * starts, stops and gain changes and keeps the voices that can be looked up afterwards. Time moves
 * only when a test runs harness frames, thirty to the second, so clip ends are checked to the
 * exact frame. The later routing tests reuse the same fixture to check how mixer settings reach
 * voices that are already playing.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/recording_audio_output.h"
#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"

namespace engine {
namespace {

// A clip of exactly `seconds` at the default rate, quiet but not silent.
AudioClipPtr ClipOf(std::string name, double seconds) {
    // The cast drops any part of a sample, so the clip is never longer than asked for. A length of
    // 1.0 gives exactly one sample rate's worth of samples, which is 30 harness frames.
    const auto count = static_cast<std::size_t>(seconds * AudioClip::kDefaultSampleRate);
    return MakeAudioClip(std::move(name), std::vector<float>(count, 0.25f));
}

// The mixer owns the output and `recording` only borrows it. A test that gives the mixer another
// output must not use `recording` after that.
class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        auto output = std::make_unique<RecordingAudioOutput>();
        // The raw pointer has to be taken before the move, which leaves `output` empty.
        recording = output.get();
        mixer.SetOutput(std::move(output));
    }

    // A source that does not play on its own, routed to `group`.
    AudioSource* MakeSource(AudioClipPtr clip, AudioGroup group = AudioGroup::Sfx, bool loop = false) {
        auto* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(std::move(clip));
        source->SetOutputGroup(group);
        source->SetLoop(loop);
        return source;
    }

    // Looks at the voice of the latest start of that clip, so after a restart it finds the new
    // voice and not the old one. The result is null if the clip was never started.
    const NullAudioOutput::Voice* VoiceOf(const char* clipName) const {
        const AudioOutputCall* start = recording->LastStartOf(clipName);
        return start ? recording->FindVoice(start->voice) : nullptr;
    }

    // The harness must stay declared above `world` and `mixer`: members are initialised in order
    // of declaration, and both references are taken from it.
    Harness harness;
    World& world = harness.world();
    AudioMixer& mixer = world.Module<AudioMixer>();
    RecordingAudioOutput* recording = nullptr;
    AudioClipPtr second = ClipOf("second", 1.0);
};

TEST_F(AudioSourceTest, StartsTheVoiceAtSourceVolumeTimesGroupAndMasterGain) {
    mixer.SetFloat("sfxVolume", -6.0f);
    mixer.SetGroupVolume(AudioGroup::Master, -20.0f);
    AudioSource* source = MakeSource(ClipOf("coin", 0.3));
    source->SetVolume(0.5f);

    source->Play();

    const AudioOutputCall* start = recording->LastStartOf("coin");
    ASSERT_NE(start, nullptr);
    // Mixer volumes are in decibels and turn into a factor of 10^(dB/20): -6 gives 0.50119 and -20
    // gives 0.1. With the source's own 0.5 the voice starts at about 0.025.
    EXPECT_NEAR(start->gain, 0.5f * 0.50119f * 0.1f, 1e-5f);
    EXPECT_FALSE(start->loop);
    EXPECT_TRUE(source->IsPlaying());
}

class AudioSourceTimeScaleTest : public AudioSourceTest, public ::testing::WithParamInterface<double> {};

TEST_P(AudioSourceTimeScaleTest, StopsPlayingAfterTheClipLengthOfUnscaledTime) {
    // The scale is set before playing. At 0 game time stands still and at 3 it runs three times as
    // fast, yet the clip must end on the same frame in each case.
    world.time().timeScale = GetParam();
    AudioSource* source = MakeSource(second);
    source->Play();

    // The clip lasts 30 frames, so 29 is the last count at which it still plays. The next frame
    // reaches its end, which resets the time to 0 and frees the voice but keeps the clip assigned.
    harness.Frames(29);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 29.0 / 30.0, 1e-9);
    harness.Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_EQ(recording->VoiceCount(), 0u);
    EXPECT_EQ(source->Clip(), second);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AudioSourceTimeScaleTest, ::testing::Values(1.0, 0.0, 3.0));

TEST_F(AudioSourceTest, ALoopingClipPlaysOnAndItsTimeWraps) {
    AudioSource* source = MakeSource(second, AudioGroup::Music, true);
    source->Play();

    harness.Frames(100);

    EXPECT_TRUE(source->IsPlaying());
    // 100 frames are 3.33 seconds. Three whole passes of the one-second clip drop out and 10
    // frames remain.
    EXPECT_NEAR(source->Time(), 10.0 / 30.0, 1e-9);
    EXPECT_TRUE(recording->LastStartOf("second")->loop);
    EXPECT_NE(VoiceOf("second"), nullptr);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutReplacingOrStoppingTheMainClip) {
    AudioSource* source = MakeSource(second, AudioGroup::Sfx, true);
    source->SetVolume(0.8f);
    source->Play();
    const AudioClipPtr coin = ClipOf("coin", 0.2);

    source->PlayOneShot(coin, 0.5f);
    source->PlayOneShot(coin, 0.5f);

    EXPECT_EQ(source->Clip(), second);
    EXPECT_TRUE(recording->CallsOf(AudioOutputCall::Kind::Stop).empty());
    EXPECT_EQ(recording->VoiceCount(), 3u);
    // The volume given to the one-shot multiplies the source's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(recording->LastStartOf("coin")->gain, 0.4f);
    // Six frames are 0.2 seconds, the length of the coin. Both one-shots are gone by then and only
    // the looping main clip is left, with its time unaffected by them.
    harness.Frames(6);
    EXPECT_EQ(recording->VoiceCount(), 1u);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2, 1e-9);
}

// The source has no main clip here, so its playing state comes from the one-shot alone, which
// lasts three frames.
TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlayingUntilItEnds) {
    AudioSource* source = MakeSource(nullptr);
    source->PlayOneShot(ClipOf("blip", 0.1));

    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
    harness.Frames(3);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipOnAFreshVoice) {
    AudioSource* source = MakeSource(second);
    source->Play();
    const VoiceId first = recording->LastStartOf("second")->voice;
    harness.Frames(10);

    source->Play();

    EXPECT_FALSE(recording->IsVoicePlaying(first));
    EXPECT_NE(recording->LastStartOf("second")->voice, first);
    EXPECT_EQ(source->Time(), 0.0);
    // Counting from the restart, 29 frames leave the clip one frame short of its end. Had the 10
    // frames before it still counted, the clip would have ended after 20.
    harness.Frames(29);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromThere) {
    AudioSource* source = MakeSource(second);
    source->Play();
    harness.Frames(15);

    source->Pause();
    // The pause lasts two seconds, twice the clip's length, so a position that crept on would
    // show. Both the source and the output's voice must stay at 0.5.
    harness.Frames(60);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.5, 1e-9);
    const NullAudioOutput::Voice* voice = VoiceOf("second");
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->paused);
    EXPECT_NEAR(voice->position, 0.5, 1e-9);

    source->UnPause();
    // 15 frames were played before the pause. 14 more make 29, still playing, and the next one
    // completes the 30.
    harness.Frames(14);
    EXPECT_TRUE(source->IsPlaying());
    harness.Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheMainClipAndTheOneShots) {
    AudioSource* source = MakeSource(second, AudioGroup::Music, true);
    source->Play();
    source->PlayOneShot(ClipOf("coin", 0.5));

    source->Stop();

    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(recording->VoiceCount(), 0u);
    // One stop goes out for each voice: the looping clip and the coin, which would have lasted 15
    // frames.
    EXPECT_EQ(recording->CallsOf(AudioOutputCall::Kind::Stop).size(), 2u);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsTheSound) {
    const std::vector<std::function<void(AudioSource&)>> endings = {
        [](AudioSource& source) { source.SetEnabled(false); },
        [](AudioSource& source) { source.gameObject().SetActive(false); },
        [this](AudioSource& source) { world.Destroy(&source.gameObject()); },
    };
    for (std::size_t i = 0; i < endings.size(); ++i) {
        // The clip loops so that it can't end by itself, and only the ending under test can bring
        // the voice count to zero. Each pass makes a new source, since the last one is disabled,
        // inactive or destroyed.
        AudioSource* source = MakeSource(second, AudioGroup::Music, true);
        source->Play();
        endings[i](*source);
        // The count is checked a frame later, so an ending need not silence the voice within its
        // own call.
        harness.Frames(1);
        EXPECT_EQ(recording->VoiceCount(), 0u) << "ending " << i;
    }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    GameObject* speaker = world.CreateObject("Jingle");
    // The object is inactive while the component is added and given its clip, so the first
    // enabling happens with the clip in place. Play on awake is left at its default, which is on.
    speaker->SetActive(false);
    auto* source = speaker->AddComponent<AudioSource>();
    source->SetClip(second);

    speaker->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    source->SetEnabled(true);

    EXPECT_TRUE(source->IsPlaying());
    // One start comes from activating the object and one from enabling the component again.
    EXPECT_EQ(recording->CallsOf(AudioOutputCall::Kind::Start).size(), 2u);
}

TEST_F(AudioSourceTest, RefusesToPlayWhenDisabledOrWithoutAClip) {
    LogCapture logs;
    AudioSource* disabled = MakeSource(second);
    disabled->SetEnabled(false);
    AudioSource* empty = MakeSource(nullptr);

    disabled->Play();
    disabled->PlayOneShot(second);
    empty->Play();
    // A clip with no samples is refused separately from a missing clip and gets its own warning,
    // which names the clip.
    empty->PlayOneShot(MakeAudioClip("nothing", {}));

    EXPECT_TRUE(recording->CallsOf(AudioOutputCall::Kind::Start).empty());
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "the source is disabled"));
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "there is no clip"));
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "clip 'nothing' is empty"));
}

TEST_F(AudioSourceTest, AnotherClipStopsThePreviousOne) {
    AudioSource* source = MakeSource(second, AudioGroup::Music, true);
    source->Play();

    // Changing the clip stops the old voice but doesn't start the new clip; that takes another
    // call to Play.
    source->SetClip(ClipOf("other", 1.0));

    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(recording->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PitchPlaysAResampledClipFaster) {
    AudioSource* source = MakeSource(second);
    source->SetPitch(2.0f);
    source->Play();

    const NullAudioOutput::Voice* voice = VoiceOf("second");
    ASSERT_NE(voice, nullptr);
    // Pitch is applied by giving the output a resampled clip, with half the samples at pitch 2,
    // and not by changing how the voice is played.
    EXPECT_EQ(voice->clip->SampleCount(), second->SampleCount() / 2);
    harness.Frames(14);
    // The source's time counts in the original clip: 14 frames of output cover 28 frames of it.
    // The 15th frame reaches the end.
    EXPECT_NEAR(source->Time(), 28.0 / 30.0, 1e-9);
    harness.Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

// Volume is clamped to 0..1 and pitch to 1/16..16. A pitch of 0 therefore plays very slowly and
// doesn't hold the sound still.
TEST_F(AudioSourceTest, SettingsAreKeptInRange) {
    AudioSource* source = MakeSource(second);
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetPitch(100.0f);
    EXPECT_EQ(source->Pitch(), 16.0f);
    source->SetPitch(0.0f);
    EXPECT_EQ(source->Pitch(), 1.0f / 16);
}

TEST_F(AudioSourceTest, WorksOnTheDefaultHeadlessOutput) {
    // A null output makes the mixer fall back on a NullAudioOutput, which still keeps voices and
    // lets them end in time.
    mixer.SetOutput(nullptr);
    AudioSource* source = MakeSource(second);
    source->Play();

    harness.Seconds(0.5);
    EXPECT_TRUE(source->IsPlaying());
    auto* headless = dynamic_cast<NullAudioOutput*>(&mixer.Output());
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(headless->VoiceCount(), 1u);
    harness.Seconds(0.5);
    EXPECT_FALSE(source->IsPlaying());
}

// The mixer's volumes and mutes reaching the voices that play.
using AudioRoutingTest = AudioSourceTest;

TEST_F(AudioRoutingTest, MusicVolumeChangesOnlyTheMusicVoices) {
    MakeSource(ClipOf("theme", 2.0), AudioGroup::Music, true)->Play();
    MakeSource(ClipOf("sizzle", 2.0), AudioGroup::Sfx, true)->Play();
    const VoiceId sizzle = recording->LastStartOf("sizzle")->voice;

    ASSERT_TRUE(mixer.SetFloat("musicVolume", -20.0f));
    // A changed group volume reaches voices that already play when a frame runs, so a frame is
    // needed before the gain is read.
    harness.Frames(1);

    EXPECT_NEAR(VoiceOf("theme")->gain, 0.1f, 1e-6f);
    EXPECT_EQ(VoiceOf("sizzle")->gain, 1.0f);
    // Comparing the gain alone would miss a needless resend of the same value, so the calls are
    // searched for the other voice too.
    for (const AudioOutputCall& call : recording->CallsOf(AudioOutputCall::Kind::SetGain)) {
        EXPECT_NE(call.voice, sizzle) << call.ToString();
    }
}

TEST_F(AudioRoutingTest, GainsAreSentOnlyWhenTheyChange) {
    AudioSource* source = MakeSource(ClipOf("theme", 2.0), AudioGroup::Music, true);
    source->Play();
    harness.Frames(5);
    EXPECT_TRUE(recording->CallsOf(AudioOutputCall::Kind::SetGain).empty());

    source->SetVolume(0.25f);
    harness.Frames(5);

    const auto gains = recording->CallsOf(AudioOutputCall::Kind::SetGain);
    // Five frames run after the change, but only one call goes out, as later frames find the gain
    // already sent.
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].gain, 0.25f);
}

TEST_F(AudioRoutingTest, MutingSilencesWithoutStopping) {
    AudioSource* music = MakeSource(ClipOf("theme", 2.0), AudioGroup::Music, true);
    AudioSource* effect = MakeSource(ClipOf("sizzle", 2.0), AudioGroup::Sfx, true);
    music->Play();
    effect->Play();

    // Muting the master reaches both groups, while muting a source below touches just its own
    // voice. Either way the voice stays alive at gain 0, so unmuting brings back the full gain.
    mixer.SetGroupMuted(AudioGroup::Master, true);
    harness.Frames(1);
    EXPECT_EQ(VoiceOf("theme")->gain, 0.0f);
    EXPECT_EQ(VoiceOf("sizzle")->gain, 0.0f);

    mixer.SetGroupMuted(AudioGroup::Master, false);
    effect->SetMuted(true);
    harness.Frames(1);
    EXPECT_EQ(VoiceOf("theme")->gain, 1.0f);
    EXPECT_EQ(VoiceOf("sizzle")->gain, 0.0f);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(AudioRoutingTest, ANewOutputTakesOverWhatIsPlaying) {
    AudioSource* music = MakeSource(ClipOf("theme", 2.0), AudioGroup::Music, true);
    music->SetVolume(0.5f);
    music->Play();
    harness.Frames(10);

    auto replacement = std::make_unique<RecordingAudioOutput>();
    RecordingAudioOutput* now = replacement.get();
    mixer.SetOutput(std::move(replacement));

    // No frame is run after the swap: the start must already be there when SetOutput returns, with
    // the loop flag and the source's volume carried over.
    const AudioOutputCall* start = now->LastStartOf("theme");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->loop);
    EXPECT_EQ(start->gain, 0.5f);
    EXPECT_TRUE(music->IsPlaying());
    // The source must now be tied to its voice on the new output, or this stop would leave that
    // voice playing.
    music->Stop();
    EXPECT_EQ(now->VoiceCount(), 0u);
}

}  // namespace
}  // namespace engine
