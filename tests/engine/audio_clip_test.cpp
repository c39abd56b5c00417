/*
 * Checks that a generated clip announces its length at once and makes its samples only when
 * someone reads them. Clips built from other clips pass this on: reading the outermost one makes
 * those it needs. The tests also cover reading from two threads, making samples in the background,
 * and playback on a silent output, which needs only the length. The fast sine of the oscillator is
 * checked at the end.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_render_worker.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/null_audio_output.h"
#include "engine/audio/oscillator.h"
#include "engine/headless/harness.h"

namespace engine {
namespace {

AudioClipPtr Tune() {
    // Two beats at 120 a minute, so the tune lasts one second.
    return MakeMelody("tune", {{"C5", 0.5}, {"E5", 0.5}, {"G5", 1}}, {.tempo = 120});
}

TEST(AudioClipTest, GeneratedClipsKnowTheirLengthBeforeMakingTheirSamples) {
    const AudioClipPtr tune = Tune();
    // The beep starts at 1.5 s, after the tune has ended, so the mix lasts 1.5 + 0.1 = 1.6 s with
    // a silent gap between them.
    const AudioClipPtr mixed = MixClips("mix", {{tune, 1, 0}, {MakeTone("beep", {.seconds = 0.1}), 1, 1.5}});
    const AudioClipPtr higher = ChangePitch(mixed, 2);
    const AudioClipPtr joined = ConcatenateClips("joined", {tune, higher});

    EXPECT_DOUBLE_EQ(tune->Length(), 1.0);
    EXPECT_DOUBLE_EQ(mixed->Length(), 1.6);
    EXPECT_EQ(higher->SampleCount(), mixed->SampleCount() / 2);
    EXPECT_EQ(joined->SampleCount(), tune->SampleCount() + higher->SampleCount());
    for (const AudioClipPtr& clip : {tune, mixed, higher, joined}) {
        // This check must come before the first call to Samples, which would make the samples and
        // hide a length found by rendering.
        EXPECT_FALSE(clip->Rendered()) << clip->Name();
    }

    // Reading a clip makes what it is made of, and it comes out exactly as long as announced.
    EXPECT_EQ(joined->Samples().size(), joined->SampleCount());
    EXPECT_TRUE(tune->Rendered());
    EXPECT_TRUE(higher->Rendered());
    EXPECT_EQ(higher->Samples().size(), higher->SampleCount());
}

TEST(AudioClipTest, ARecipeIsCutOrPaddedToTheAnnouncedLengthAndClipped) {
    // The recipe gives four samples where three were announced, so the last is dropped; 2.0 is cut
    // to 1.0 and NaN becomes 0. The shorter recipe below is filled up with zeros.
    const AudioClip longer("long", 3, 100, [] { return std::vector<float>{0.5f, 2.0f, NAN, 0.25f}; });
    EXPECT_EQ(longer.Samples(), (std::vector<float>{0.5f, 1.0f, 0.0f}));
    const AudioClip shorter("short", 3, 100, [] { return std::vector<float>{-3.0f}; });
    EXPECT_EQ(shorter.Samples(), (std::vector<float>{-1.0f, 0.0f, 0.0f}));
}

TEST(AudioClipTest, ReadersOnTwoThreadsGetTheSameSamplesMadeOnce) {
    int renders = 0;
    const AudioClip clip("counted", 44100, 44100, [&renders] {
        // A plain int is enough, because the recipe must run on one thread only and the count is
        // read after the join.
        ++renders;
        return std::vector<float>(44100, 0.5f);
    });
    const std::vector<float>* seenByOther = nullptr;
    std::thread other([&] { seenByOther = &clip.Samples(); });
    const std::vector<float>& seen = clip.Samples();
    other.join();
    EXPECT_EQ(renders, 1);
    // Equal addresses show that both threads read the same vector, not two equal copies.
    EXPECT_EQ(&seen, seenByOther);
}

TEST(AudioClipTest, InBackgroundTheSamplesAreMadeBeforeAnyoneReadsThem) {
    const std::vector<float> madeOnFirstUse = Tune()->Samples();
    SetClipRendering(ClipRendering::InBackground);
    const AudioClipPtr tune = Tune();
    WaitForBackgroundRendering();
    // The mode belongs to no single clip, so it is put back here to keep later tests on first-use
    // rendering. The wait comes first, since the tune may still be in the making.
    SetClipRendering(ClipRendering::OnFirstUse);
    EXPECT_TRUE(tune->Rendered());
    EXPECT_EQ(tune->Samples(), madeOnFirstUse);
}

TEST(AudioClipTest, PlayingOnTheSilentOutputNeverMakesTheSamples) {
    Harness harness;
    World& world = harness.world();
    world.Module<AudioMixer>().SetOutput(std::make_unique<NullAudioOutput>());
    const AudioClipPtr tune = Tune();
    auto* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(tune);
    // At this pitch the one-second tune is over after about 0.67 s, so the one second run below is
    // enough for it to end.
    source->SetPitch(1.5f);
    source->Play();
    source->PlayOneShot(tune);
    harness.Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    harness.Seconds(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(tune->Rendered());
}

TEST(OscillatorTest, TheSineMatchesTheLibrarySineOverAWholeCycle) {
    double worst = 0;
    for (int i = 0; i < 100000; ++i) {
        // The phase is counted in cycles, not radians, so 0.25 is the top of the wave.
        const double phase = i / 100000.0;
        worst = std::max(worst, std::abs(SineOfCycles(phase) - std::sin(2 * std::numbers::pi * phase)));
    }
    EXPECT_LT(worst, 1e-10);
}

}  // namespace
}  // namespace engine
