#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "game/core/localized_text.h"
#include "game/core/privacy_settings.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace sarvoli {

class AnimateUI;
class ProgressManager;
class Session;

// What an answer to the privacy question gives the advertisement networks, for an age in whole years.
PrivacySettings PrivacyForAnswer(bool agreed, int age);
// The age slider's value as whole years, cut toward zero (12.9 is 12).
int WholeYears(float sliderValue);

// The privacy question: the player's age on a slider, then agree or disagree. It starts hidden; the
// progress store shows it on the title screen until it has been answered once, and the title's privacy
// button shows it on request. An answer is remembered at once in the stored settings ("PrivacyPref" = 1),
// its three flags go to `OnResponse` (the ads manager passes them to the networks), and the dialog
// disappears with its animation. The flags themselves are not kept.
class PrivacyDialog : public engine::Component {
  public:
    struct Wiring {
        engine::Slider* ageSlider = nullptr;
        engine::Text* titleText = nullptr;
        engine::Text* ageText = nullptr;
        engine::Text* descText = nullptr;
        engine::Button* agreeButton = nullptr;
        engine::Button* disagreeButton = nullptr;
    };
    struct Texts {
        LocalizedText titleStrings;
        LocalizedText ageStrings;  // carries "{N}" for the age
        LocalizedText descStrings;
    };

    PrivacyDialog(Wiring wiring, Texts texts);
    ~PrivacyDialog() override;

    engine::WeakRef<engine::Slider> ageSlider;
    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::Text> ageText;
    engine::WeakRef<engine::Text> descText;
    engine::WeakRef<engine::Button> agreeButton;
    engine::WeakRef<engine::Button> disagreeButton;
    LocalizedText titleStrings;
    LocalizedText ageStrings;
    LocalizedText descStrings;

    // The dialog of the loaded title screen, or null.
    static PrivacyDialog* Instance(Session& session);
    // Raised with the flags of each answer.
    static engine::Event<const PrivacySettings&> OnResponse;
    // Shows the dialog of the loaded title screen, if there is one.
    static void Show(Session& session);
    // Whether the dialog of the loaded title screen is on screen (appearing, asking or shrinking away).
    static bool Shown(Session& session);

    void OnAgeChanged(float age);
    void Agree();
    void Disagree();

    int CurrentAge() const { return _currentAge; }
    const PrivacySettings& Answer() const { return _privacySetting; }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void UpdateLabels();
    void SetAgeText(int age);
    void Apply();
    void Unpublish();

    engine::WeakRef<ProgressManager> _progressManager;
    int _currentAge = 0;
    PrivacySettings _privacySetting;
    engine::WeakRef<AnimateUI> _animateUi;
    // One answer per showing: taps during the disappearing animation are not answers again.
    bool answered_ = false;
};

}  // namespace sarvoli
