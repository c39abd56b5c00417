/*
 * Checks the mixer's volume model, from decibels through faders and mutes to the gain of each
 * group. Volumes can be set by group or, for music and effects, by parameter name, and both ways
 * reach the same faders. A group's final gain is its own multiplied by that of the master, so the
 * tests change one fader and look at the others too.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/decibels.h"
#include "engine/core/log_capture.h"
#include "engine/headless/harness.h"

namespace engine {
namespace {

struct DecibelCase {
    float decibels;
    float gain;
};

TEST(AudioDecibelsTest, ConvertsLevelsToAmplitudeGains) {
    // The gain is 10^(dB / 20), so -20 dB gives 0.1. From -80 dB down it is exactly 0 instead of
    // the formula's 0.0001, while -79.9 dB still follows the formula. NaN counts as silence.
    const DecibelCase cases[] = {
        {0.0f, 1.0f},          {-6.0f, 0.50119f}, {-20.0f, 0.1f},
        {6.0f, 1.99526f},      {-60.0f, 0.001f},  {-79.9f, 1.0116e-4f},
        {-80.0f, 0.0f},        {-200.0f, 0.0f},   {-std::numeric_limits<float>::infinity(), 0.0f},
        {std::nanf(""), 0.0f},
    };
    for (const DecibelCase& c : cases) {
        // The margin grows with the gain, and the small fixed part keeps it above zero for the
        // silent cases.
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-4f + 1e-9f) << c.decibels << " dB";
    }
}

class AudioMixerTest : public ::testing::Test {
  protected:
    Harness harness;
    AudioMixer& mixer = harness.world().Module<AudioMixer>();
};

TEST_F(AudioMixerTest, ExposesTheMusicAndEffectVolumesStartingAtZeroDecibels) {
    for (const char* name : {"musicVolume", "sfxVolume"}) {
        // Starts at a value that is not the expected one, so a GetFloat that returns true without
        // writing is caught.
        float value = 99;
        ASSERT_TRUE(mixer.GetFloat(name, value)) << name;
        EXPECT_EQ(value, 0.0f) << name;
    }
    ASSERT_TRUE(mixer.SetFloat("musicVolume", -12.5f));
    ASSERT_TRUE(mixer.SetFloat("sfxVolume", -3.0f));

    float music = 0;
    float sfx = 0;
    mixer.GetFloat("musicVolume", music);
    mixer.GetFloat("sfxVolume", sfx);
    EXPECT_EQ(music, -12.5f);
    EXPECT_EQ(sfx, -3.0f);
    EXPECT_EQ(mixer.GroupVolume(AudioGroup::Music), -12.5f);
    EXPECT_EQ(mixer.GroupVolume(AudioGroup::Master), 0.0f);
}

TEST_F(AudioMixerTest, RefusesUnknownParametersAndNaN) {
    LogCapture logs;
    float value = 7;

    // The master volume exists but is not exposed by name; it is set through SetGroupVolume. Names
    // are also case-sensitive, so "MusicVolume" is unknown.
    EXPECT_FALSE(mixer.SetFloat("masterVolume", -10.0f));
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("volume", value));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(value, 7.0f);
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "'masterVolume'"));

    mixer.SetFloat("sfxVolume", -10.0f);
    // NaN is refused, not clamped, so the fader keeps its last good value of -10.
    EXPECT_FALSE(mixer.SetFloat("sfxVolume", std::nanf("")));
    EXPECT_EQ(mixer.GroupVolume(AudioGroup::Sfx), -10.0f);
}

TEST_F(AudioMixerTest, ClampsVolumesToTheFadersRange) {
    mixer.SetFloat("musicVolume", -500.0f);
    mixer.SetFloat("sfxVolume", 60.0f);

    EXPECT_EQ(mixer.GroupVolume(AudioGroup::Music), kSilentDecibels);
    EXPECT_EQ(mixer.GroupVolume(AudioGroup::Sfx), kMaxDecibels);
    // The bottom of the fader means true silence, not just a very small gain.
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Music), 0.0f);
}

TEST_F(AudioMixerTest, GroupsRouteThroughMaster) {
    mixer.SetGroupVolume(AudioGroup::Master, -6.0f);
    mixer.SetFloat("musicVolume", -20.0f);

    EXPECT_NEAR(mixer.GroupGain(AudioGroup::Master), 0.50119f, 1e-5f);
    // The music gain is the product of both faders: 0.50119 * 0.1. Effects stay at 0 dB and so get
    // the master's gain alone.
    EXPECT_NEAR(mixer.GroupGain(AudioGroup::Music), 0.050119f, 1e-6f);
    EXPECT_NEAR(mixer.GroupGain(AudioGroup::Sfx), 0.50119f, 1e-5f);

    // Muting music leaves effects audible, but muting the master silences them as well.
    mixer.SetGroupMuted(AudioGroup::Music, true);
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Music), 0.0f);
    EXPECT_GT(mixer.GroupGain(AudioGroup::Sfx), 0.0f);
    mixer.SetGroupMuted(AudioGroup::Master, true);
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Sfx), 0.0f);
    EXPECT_TRUE(mixer.GroupMuted(AudioGroup::Master));
}

TEST(AudioGroupTest, NamesRoundTrip) {
    for (AudioGroup group : {AudioGroup::Master, AudioGroup::Music, AudioGroup::Sfx}) {
        EXPECT_EQ(AudioGroupFromName(AudioGroupName(group)), group);
    }
    EXPECT_EQ(AudioGroupName(AudioGroup::Sfx), "SFX");
    // The lookup is exact about case, so only "SFX" finds the effects group.
    EXPECT_EQ(AudioGroupFromName("sfx"), std::nullopt);
}

}  // namespace
}  // namespace engine
