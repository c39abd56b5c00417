/*
 * Swaps the music and moves the banner when a combo begins or ends. Each transition stops one
 * track before it starts the other, so the two do not play over each other. The level music, the
 * combo music and the banner are each optional, and a missing one does not hold up the rest.
 */
#include "game/level/combo_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/presentation/animate_ui.h"
#include "game/presentation/audio_static.h"

namespace sarvoli {

namespace {

engine::AudioSource* LevelMusic() {
    // Asked for anew at each transition, so a library or source that is gone by then reads as
    // null.
    return AudioStatic::audioLib ? AudioStatic::audioLib->musicPlay.Get() : nullptr;
}

}  // namespace

ComboPanel::ComboPanel(AnimateUI* animUI, engine::AudioSource* music) : animUI(animUI), music(music) {}

void ComboPanel::TransitionIn() {
    if (engine::AudioSource* levelMusic = LevelMusic()) {
        levelMusic->Stop();
    }
    if (music) {
        music->Play();
    }
    if (animUI) {
        // The banner hid itself when the last combo ended.
        animUI->gameObject().SetActive(true);
        animUI->StartTween();
    }
}

void ComboPanel::TransitionOut() {
    if (music) {
        music->Stop();
    }
    if (engine::AudioSource* levelMusic = LevelMusic()) {
        levelMusic->Play();
    }
    if (animUI) {
        // The object is not switched off here, because that would cut the slide-out short; the
        // banner hides itself.
        animUI->Disappear();
    }
}

}  // namespace sarvoli
