/*
 * Connects the options screen to the mixer, the stored settings and the progress store. Start
 * reads the current values into the marks and sliders; after that each setter writes its target
 * first and then moves the mark, so a refused value leaves the marks as they were. A reset goes
 * through a confirmation dialog before anything is deleted.
 */
#include "game/presentation/option_panel.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "game/core/language.h"
#include "game/core/notice_manager.h"
#include "game/core/progress_manager.h"
#include "game/presentation/audio_static.h"
#include "game/presentation/sound_fx.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

constexpr const char* kSfxVolume = "sfxVolume";
constexpr const char* kMusicVolume = "musicVolume";

}  // namespace

void OptionPanel::Start() {
    if (!masterMixer) {
        masterMixer = &world().Module<engine::AudioMixer>();
    }
    const ProgressManager* store = SessionOf(world()).Progress();
    // Without a store the Indonesian mark is shown, and a stored language other than Indonesian
    // shows the English one.
    ShowSelector(store && store->lang != kIndonesian ? kEnglish : kIndonesian);
    ShowTextSizeSelector(TextSize::Read(world().application().Settings()));
    masterMixer->GetFloat(kSfxVolume, initialSfx);
    masterMixer->GetFloat(kMusicVolume, initialMusic);
    // Showing the mixer's values must not change them, even where a slider's range would clamp them.
    if (engine::Slider* slider = sfxSlider.Get()) {
        slider->SetValueWithoutNotify(initialSfx);
    }
    if (engine::Slider* slider = musicSlider.Get()) {
        slider->SetValueWithoutNotify(initialMusic);
    }
}

void OptionPanel::ShowSelector(int langID) {
    for (int k = 0; k < 2; ++k) {
        if (engine::GameObject* mark = selector[static_cast<std::size_t>(k)].Get()) {
            mark->SetActive(k == langID);
        }
    }
}

void OptionPanel::ShowTextSizeSelector(int percent) {
    for (std::size_t k = 0; k < textSizeSelector.size(); ++k) {
        if (engine::GameObject* mark = textSizeSelector[k].Get()) {
            // A percent that is not in the table matches no entry, so it switches every mark off.
            mark->SetActive(TextSize::kPercents[k] == percent);
        }
    }
}

void OptionPanel::SetTextSize(int percent) {
    // Store decides whether the size is allowed, so the screens and marks change only after it has
    // accepted the percent.
    if (!TextSize::Store(world().application().Settings(), percent)) {
        engine::log::Warning("No text size of {} % to switch to", percent);
        return;
    }
    TextSize::Apply(world(), percent);
    ShowTextSizeSelector(percent);
}

void OptionPanel::SetSfxLevel(float sfxLevel) {
    // The mixer is filled in by Start unless it was set beforehand; until then a volume change is
    // dropped.
    if (masterMixer) {
        masterMixer->SetFloat(kSfxVolume, sfxLevel);
    }
}

void OptionPanel::SetMusicLevel(float musicLevel) {
    if (masterMixer) {
        masterMixer->SetFloat(kMusicVolume, musicLevel);
    }
}

void OptionPanel::SetLanguage(int langID) {
    ProgressManager* store = SessionOf(world()).ChangeProgress();
    if (!store || (langID != kIndonesian && langID != kEnglish)) {
        engine::log::Warning("No language {} to switch to", langID);
        return;
    }
    // Setting the number is enough to switch labels that carry a LangSelect, as they compare it
    // with their own every frame.
    store->lang = langID;
    ShowSelector(langID);
}

void OptionPanel::PlayTestTone() {
    if (AudioStatic* audio = AudioStatic::audioLib) {
        audio->PlaySound(SoundFx::Instant);
    }
}

void OptionPanel::AskResetSave() {
    NoticeManager* notices = SessionOf(world()).notices.Get();
    const Language* texts = SessionOf(world()).texts.Get();
    if (!notices || !texts) {
        return;
    }
    notices->ShowDialog(
        Localized(SessionOf(world()), texts->resetLang),
        [self = engine::WeakRef<OptionPanel>(this)] {
            if (self) {
                self->ResetSave();
            }
        },
        {}, Localized(SessionOf(world()), yesLabel), Localized(SessionOf(world()), noLabel));
}

void OptionPanel::ResetSave() {
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        // The save is deleted through the store, so this has to come before the store is handed to
        // Destroy. The scene load follows even when there is no store.
        store->DeleteSave();
        world().Destroy(store);
    }
    world().LoadSceneAsync(kStartSceneIndex, engine::LoadSceneMode::Single);
}

}  // namespace sarvoli
