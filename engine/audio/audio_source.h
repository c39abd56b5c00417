#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace engine {

class AudioMixer;

// Plays clips on the world's AudioMixer: one main clip (Play, Stop, Pause) and any number of overlapping
// one-shots. Playback is tracked here on unscaled frame time, whatever the output, so IsPlaying and Time
// behave the same headless and on a sound card, and go on while the game's time scale is 0. A source stops
// everything it plays when it is disabled or destroyed.
//
// Heard volume = Volume() × the output group's gain (the group's and Master's, see AudioMixer); changes of
// any of these reach playing voices in the next frame.
class AudioSource : public Component {
  public:
    const AudioClipPtr& Clip() const { return clip_; }
    // Another clip stops what the source was playing of the previous one.
    void SetClip(AudioClipPtr clip);
    // 0..1 (clamped).
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Speed factor, kMinPitch..kMaxPitch (clamped): 2 plays an octave higher in half the time. Taken by the
    // next Play or PlayOneShot.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // Taken by the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Play the clip whenever the source becomes enabled (on by default).
    bool PlaysOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    // Music or SFX (the default).
    AudioGroup OutputGroup() const { return group_; }
    void SetOutputGroup(AudioGroup group) { group_ = group; }
    // A muted source goes on playing, silently.
    bool Muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }

    // Plays the clip from its beginning (restarting it when it was playing or paused). Needs an enabled
    // source and a clip that is not empty; otherwise it logs a warning and does nothing.
    void Play();
    // Stops the main clip and every one-shot.
    void Stop();
    // Holds the main clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays `clip` once at Volume() × `volumeScale` (0..1, clamped), over whatever else plays. Leaves the
    // main clip alone: neither Clip() nor its playback change.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);

    // True while the main clip plays (a looping one until stopped, another until its end) or a one-shot
    // has not ended; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    // True when the main clip neither plays nor is paused: never played, stopped, or played to its end.
    // The clip stays set: Play starts it again.
    bool IsStopped() const { return !main_; }
    // What the main clip is heard at, 0..1: Volume() × the output group's gain, 0 when muted or disabled.
    float HeardVolume() const;
    // Seconds into the main clip (0 when it is not playing).
    double Time() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioMixer;

    struct Playback {
        VoiceId voice = kNoVoice;
        AudioClipPtr played;    // the clip as handed to the output (pitched)
        float volumeScale = 1;  // one-shots' own scale
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        double position = 0;  // seconds into the original clip
        double length = 0;    // seconds, the original clip's length
        float sentGain = 0;   // the gain the output last heard
    };

    // Called by the mixer once per frame with the frame's unscaled seconds.
    void AdvancePlayback(double unscaledSeconds);
    // Called by the mixer when it installs another output.
    void MoveToOutput(IAudioOutput& output);

    bool CanPlay(const AudioClipPtr& clip, const char* what) const;
    Playback Start(const AudioClipPtr& clip, float volumeScale, bool loop);
    const AudioClipPtr& Pitched(const AudioClipPtr& clip);
    float BaseGain() const;
    IAudioOutput& Output() const;
    template <class Visit>
    void ForEachPlayback(Visit visit) {
        if (main_) {
            visit(*main_);
        }
        for (Playback& oneShot : oneShots_) {
            visit(oneShot);
        }
    }

    AudioMixer* mixer_ = nullptr;
    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    AudioGroup group_ = AudioGroup::Sfx;
    bool muted_ = false;

    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;

    // The last few pitched copies made, so clips played again at the same pitch (a customer's phrases,
    // say) are not resampled again.
    struct PitchedCopy {
        AudioClipPtr from;
        float at = 1;
        AudioClipPtr copy;
    };
    static constexpr std::size_t kPitchedCopies = 8;
    std::vector<PitchedCopy> pitched_;
};

}  // namespace engine
