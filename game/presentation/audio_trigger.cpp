/*
 * Passes scene and button requests on to the shared audio player, doing nothing when no player is
 * registered. Start can also ask for the scene's music, either random or by index.
 */
#include "game/presentation/audio_trigger.h"

#include "engine/core/log.h"
#include "game/presentation/audio_static.h"

namespace sarvoli {

void AudioTrigger::Start() {
    AudioStatic* audio = AudioStatic::audioLib;
    if (!playMusicOnStart || audio == nullptr) {
        return;
    }
    // With randomId set, index is ignored.
    if (randomId) {
        audio->PlayRandomMusic();
    } else {
        audio->PlayMusic(index);
    }
}

void AudioTrigger::PlaySound(SoundFx id) {
    if (AudioStatic* audio = AudioStatic::audioLib) {
        audio->PlaySound(id);
    }
}

void AudioTrigger::PlaySoundClip(const engine::AudioClipPtr& clip) {
    if (AudioStatic* audio = AudioStatic::audioLib) {
        audio->PlaySound(clip);
    }
}

void AudioTrigger::PlaySound(int /*index*/) {
    engine::log::Warning("This PlaySound() method is obsolete, use the overload instead");
}

}  // namespace sarvoli
