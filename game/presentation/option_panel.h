#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"
#include "game/core/text_size.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

namespace sarvoli {

// The menu's options: the effect and music volumes, the language, and deleting the saved progress.
// Volumes are the mixer's exposed parameters in decibels, set to the sliders' values as they are; they are
// not stored, so every run starts at the mixer's own values. The text size is stored at once beside the
// privacy answer (TextSize).
class OptionPanel : public engine::Component {
  public:
    static constexpr int kStartSceneIndex = 0;

    engine::AudioMixer* masterMixer = nullptr;  // the world's mixer when left empty
    // Marks of the chosen language: index 0 Indonesian, index 1 English.
    std::array<engine::WeakRef<engine::GameObject>, 2> selector;
    // Marks of the chosen text size, in the order of TextSize::kPercents.
    std::array<engine::WeakRef<engine::GameObject>, TextSize::kPercents.size()> textSizeSelector;
    engine::WeakRef<engine::Slider> sfxSlider;
    engine::WeakRef<engine::Slider> musicSlider;
    // The reset question's answers.
    LocalizedText yesLabel;
    LocalizedText noLabel;

    void SetSfxLevel(float sfxLevel);
    void SetMusicLevel(float musicLevel);
    // 0 Indonesian, 1 English; kept with the next save. Any other value is refused.
    void SetLanguage(int langID);
    // One of TextSize::kPercents: every text of every screen follows in the next frame, and the choice is
    // stored at once. Any other value is refused.
    void SetTextSize(int percent);
    // Asks before deleting: "Yes" resets.
    void AskResetSave();
    // Plays an effect at the effects volume just set, so the player hears it.
    void PlayTestTone();

    float InitialSfx() const { return initialSfx; }
    float InitialMusic() const { return initialMusic; }

  protected:
    void Start() override;

  private:
    void ShowSelector(int langID);
    void ShowTextSizeSelector(int percent);
    // Deletes the save, discards the progress store and starts the game again from its start scene, as
    // for a new player; the stored settings stay.
    void ResetSave();

    float initialSfx = 0;
    float initialMusic = 0;
};

}  // namespace sarvoli
