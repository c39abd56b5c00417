#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "game/presentation/sound_fx.h"

namespace sarvoli {

// Lets a scene ask the audio player for its music on its first frame, and lets buttons play effects,
// without code of their own.
class AudioTrigger : public engine::Component {
  public:
    int index = 0;  // music track
    SoundFx sfxId = SoundFx::Instant;
    bool randomId = false;  // a random track instead of `index`
    bool playMusicOnStart = false;
    engine::AudioClipPtr sfxToPlay;

    void PlaySound(SoundFx id);
    void PlaySoundClip(const engine::AudioClipPtr& clip);
    // Kept for old scene wiring: plays nothing.
    void PlaySound(int index);

  protected:
    void Start() override;
};

}  // namespace sarvoli
