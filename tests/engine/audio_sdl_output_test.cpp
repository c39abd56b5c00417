/*
 * Checks the SDL sound output without needing a sound card, by choosing SDL's dummy or disk driver
 * through environment variables before the output is opened. Most tests open an output, start
 * voices and ask whether they still play, including when the channels run out. One test drives the
 * output through the mixer and a source, and the last reads back the recorded samples to show that
 * sound was really mixed. Only one output can be open at a time, so each must be closed before the
 * next test opens its own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"
#include "engine/sdl/sdl_audio_output.h"
#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string, because the pointer from getenv may no longer be
        // valid once setenv changes the variable.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            // A variable that was not set before is removed, which is not the same as leaving it
            // empty.
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps after someone else had set it anew.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

AudioClipPtr Beep(double seconds = 0.3) {
    return MakeTone("beep", {.frequency = 660, .seconds = seconds});
}

class SdlAudioOutputTest : public ::testing::Test {
  protected:
    // A member of the fixture, so it is set before the test body opens an output and put back
    // after the outputs local to that body are closed.
    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlAudioOutputTest, OpensAndPlaysPausesAndStopsAVoice) {
    const std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->DriverName(), "dummy");

    // Five seconds is long enough that the voice cannot end by itself during the checks below.
    const VoiceId voice = output->StartVoice(Beep(5.0), 0.5f, false);
    ASSERT_NE(voice, kNoVoice);
    EXPECT_TRUE(output->IsVoicePlaying(voice));
    output->SetVoiceGain(voice, 2.0f);
    output->PauseVoice(voice);
    // A paused voice still counts as playing, since it keeps its place and can be resumed.
    EXPECT_TRUE(output->IsVoicePlaying(voice));
    output->ResumeVoice(voice);
    output->StopVoice(voice);
    EXPECT_FALSE(output->IsVoicePlaying(voice));
    // Stopping a voice twice and setting the gain of no voice must both do nothing harmful, so
    // callers need not check first.
    output->StopVoice(voice);
    output->SetVoiceGain(kNoVoice, 1.0f);
}

TEST_F(SdlAudioOutputTest, RefusesClipsItCannotPlay) {
    const std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open();
    ASSERT_NE(output, nullptr);
    const AudioClipPtr beep = Beep();

    EXPECT_TRUE(output->Prepare(beep));
    // Preparing the same clip again must succeed too.
    EXPECT_TRUE(output->Prepare(beep));
    EXPECT_FALSE(output->Prepare(nullptr));
    EXPECT_EQ(output->StartVoice(MakeAudioClip("empty", {}), 1.0f, false), kNoVoice);
}

TEST_F(SdlAudioOutputTest, ClipsMadeAfterOthersDiedGetTheirOwnSound) {
    const std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open();
    ASSERT_NE(output, nullptr);
    for (int i = 0; i < 50; ++i) {
        // The clip is a temporary, so a later one may land at the address of an earlier one that
        // has died. Anything remembered by address alone would then be mixed up. The lengths
        // differ, from 0.01 s to 0.5 s.
        const VoiceId voice = output->StartVoice(Beep(0.01 * (i + 1)), 0.1f, false);
        EXPECT_NE(voice, kNoVoice);
        output->StopVoice(voice);
    }
}

TEST_F(SdlAudioOutputTest, ANewSoundCutsOffTheOldestOneShotWhenEveryChannelIsBusy) {
    const std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open();
    ASSERT_NE(output, nullptr);
    const AudioClipPtr music = Beep(10.0);
    const VoiceId theme = output->StartVoice(music, 1.0f, true);
    std::vector<VoiceId> effects;
    // Starts at 1 because the looping theme already holds a channel; after this loop they are all
    // in use.
    for (int i = 1; i < SdlAudioOutput::kChannels; ++i) {
        effects.push_back(output->StartVoice(music, 1.0f, false));
    }

    const VoiceId extra = output->StartVoice(music, 1.0f, false);

    ASSERT_NE(extra, kNoVoice);
    // The first effect started earliest and gives up its channel. The theme is older still but is
    // spared because it loops.
    EXPECT_FALSE(output->IsVoicePlaying(effects.front()));
    EXPECT_TRUE(output->IsVoicePlaying(effects[1]));
    EXPECT_TRUE(output->IsVoicePlaying(theme));
}

TEST_F(SdlAudioOutputTest, LoopsAreNeverCutOff) {
    LogCapture logs;
    const std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open();
    ASSERT_NE(output, nullptr);
    const AudioClipPtr music = Beep(1.0);
    for (int i = 0; i < SdlAudioOutput::kChannels; ++i) {
        ASSERT_NE(output->StartVoice(music, 1.0f, true), kNoVoice);
    }

    // With a loop on each channel there is nothing that may be cut off, so the new sound is
    // refused and a warning says why.
    EXPECT_EQ(output->StartVoice(music, 1.0f, false), kNoVoice);
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "looping"));
}

TEST_F(SdlAudioOutputTest, OnlyOneOutputIsOpenAtATime) {
    LogCapture logs;
    const std::unique_ptr<SdlAudioOutput> first = SdlAudioOutput::Open();
    ASSERT_NE(first, nullptr);
    // `first` must still be alive at this point, as it is what makes the second Open fail.
    EXPECT_EQ(SdlAudioOutput::Open(), nullptr);
    EXPECT_TRUE(logs.Contains(log::Level::Error, "already open"));
}

TEST_F(SdlAudioOutputTest, FallsBackToTheDummyDriverWhenTheDeviceCannotOpen) {
    LogCapture logs;
    // Hides the fixture's "dummy" for this test. It is destroyed before the fixture's variable, so
    // the two old values are put back in the right order.
    ScopedVariable broken("SDL_AUDIODRIVER", "no-such-driver");

    const std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open();

    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->DriverName(), "dummy");
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "cannot open the sound device"));
    // The fallback must be a working output: voices can be started on it, though nothing is heard.
    EXPECT_NE(output->StartVoice(Beep(), 1.0f, false), kNoVoice);
}

TEST_F(SdlAudioOutputTest, PlaysASourceThroughTheMixer) {
    Harness harness;
    AudioMixer& mixer = harness.world().Module<AudioMixer>();
    std::unique_ptr<SdlAudioOutput> opened = SdlAudioOutput::Open();
    ASSERT_NE(opened, nullptr);
    // The mixer takes ownership on the next line and leaves `opened` empty, so the test keeps a
    // plain pointer to ask about voices. It may be used only while the mixer holds this output.
    SdlAudioOutput* output = opened.get();
    mixer.SetOutput(std::move(opened));
    auto* source = harness.world().CreateObject("Radio")->AddComponent<AudioSource>();
    source->SetOutputGroup(AudioGroup::Music);
    source->SetLoop(true);
    source->SetClip(Beep());

    source->Play();
    mixer.SetFloat("musicVolume", -6.0f);
    harness.Frames(3);

    EXPECT_TRUE(source->IsPlaying());
    // The source does not reveal its voice, so this relies on a new output numbering its voices
    // from 1. Changing how ids are given out breaks the test here.
    EXPECT_TRUE(output->IsVoicePlaying(1));
    source->Stop();
    EXPECT_FALSE(output->IsVoicePlaying(1));
}

// Reads the 16-bit samples the disk driver wrote.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    // The loop ends at the first read that cannot fill a whole sample, so an odd byte at the end
    // is ignored.
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    return samples;
}

TEST_F(SdlAudioOutputTest, TheDiskDriverRecordsWhatWasMixed) {
    // Declared before the output, so the folder is still there while the driver writes into it.
    testkit::ScratchFolder scratch;
    const std::filesystem::path file = scratch / "mixed.raw";
    ScopedVariable disk("SDL_AUDIODRIVER", "disk");
    ScopedVariable target("SDL_DISKAUDIOFILE", file.string());
    {
        // The inner block closes the output before the file is read, so nothing is writing to it
        // any more.
        const std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open();
        ASSERT_NE(output, nullptr);
        ASSERT_EQ(output->DriverName(), "disk");
        ASSERT_NE(output->StartVoice(Beep(0.5), 1.0f, false), kNoVoice);
        // The disk driver writes at the pace of a real device: wait for a few buffers to reach the file.
        for (int waited = 0;
             waited < 500 && !(std::filesystem::exists(file) && std::filesystem::file_size(file) > 64 * 1024);
             ++waited) {
            // Waits at most 500 times 10 ms, about five seconds, and stops early once the file
            // passes 64 KiB, which is 32768 samples. Sleeping for one fixed time would be either
            // slow or unreliable.
            SDL_Delay(10);
        }
    }
    const std::vector<std::int16_t> samples = ReadSamples(file);
    ASSERT_FALSE(samples.empty());
    int loudest = 0;
    for (std::int16_t sample : samples) {
        // As an int, the magnitude of the lowest sample, 32768, fits; it would not fit in 16 bits.
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    // The beep has an amplitude of about half of full level, or 16000 in 16-bit samples. A
    // threshold of 5000 leaves room for a quieter mix but still rules out silence.
    EXPECT_GT(loudest, 5000);
}

}  // namespace
}  // namespace engine
