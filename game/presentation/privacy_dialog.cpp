/*
 * Asks for age and consent and turns the answer into three privacy flags. Awake registers the
 * dialog with the session and hides it, Show activates it, and Start connects the slider and
 * buttons. Slider changes update the age that Agree and Disagree pass to PrivacyForAnswer; Apply
 * then stores that the question was answered, raises OnResponse and closes the dialog. Each new
 * showing allows one more answer.
 */
#include "game/presentation/privacy_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/progress_manager.h"
#include "game/presentation/animate_ui.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

constexpr int kChildUntil = 13;  // younger than this is a child, whatever the answer
constexpr int kAdultAfter = 15;  // older than this may agree to personalised ads

// Copies the stretch before each placeholder, then the age, and goes on after the placeholder:
// "Age: {N}" with 12 gives "Age: 12". A text without one comes back unchanged.
std::string WithAge(const std::string& text, int age) {
    std::string result;
    const std::string_view placeholder = Constants::ReplaceSymbol;
    std::size_t from = 0;
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, from)) {
        result.append(text, from, at - from).append(std::to_string(age));
        from = at + placeholder.size();
    }
    return result.append(text, from);
}

void SetText(const engine::WeakRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(value);
    }
}

}  // namespace

PrivacySettings PrivacyForAnswer(bool agreed, int age) {
    PrivacySettings settings;
    // The age flag ignores the answer, while consent needs both. Agreeing at 12 sets only Coppa,
    // at 14 sets no flag, and at 16 sets only GDPR; disagreeing at 16 sets only CCPA.
    settings.Coppa = age < kChildUntil;
    settings.GDPR = agreed && age > kAdultAfter;
    settings.CCPA = !agreed;
    return settings;
}

int WholeYears(float sliderValue) {
    // A slider keeps its value in its range, but NaN or a value past int's range would be undefined to cast.
    constexpr float kLimit = 1e6f;
    // Tested before the clamp, because NaN compares false with both limits and would pass through
    // it.
    if (std::isnan(sliderValue)) {
        return 0;
    }
    return static_cast<int>(std::trunc(std::clamp(sliderValue, -kLimit, kLimit)));
}

// Static, so listeners subscribe to the event itself and need no dialog instance.
engine::Event<const PrivacySettings&> PrivacyDialog::OnResponse;

PrivacyDialog::PrivacyDialog(Wiring wiring, Texts texts)
    : ageSlider(wiring.ageSlider),
      titleText(wiring.titleText),
      ageText(wiring.ageText),
      descText(wiring.descText),
      agreeButton(wiring.agreeButton),
      disagreeButton(wiring.disagreeButton),
      titleStrings(std::move(texts.titleStrings)),
      ageStrings(std::move(texts.ageStrings)),
      descStrings(std::move(texts.descStrings)) {}

PrivacyDialog::~PrivacyDialog() {
    Unpublish();
}

PrivacyDialog* PrivacyDialog::Instance(Session& session) {
    return session.privacyDialog.Get();
}

void PrivacyDialog::Show(Session& session) {
    if (PrivacyDialog* dialog = Instance(session)) {
        dialog->gameObject().SetActive(true);
    }
}

bool PrivacyDialog::Shown(Session& session) {
    const PrivacyDialog* dialog = Instance(session);
    return dialog != nullptr && dialog->gameObject().ActiveInHierarchy();
}

void PrivacyDialog::Awake() {
    // Registered before hiding, since Show and Instance must find the dialog while it is inactive.
    SessionOf(world()).privacyDialog.Attach(this);
    gameObject().SetActive(false);
}

void PrivacyDialog::OnDestroy() {
    Unpublish();
}

// Reached from both OnDestroy and the destructor, so it must stay harmless when run twice for one
// dialog.
void PrivacyDialog::Unpublish() {
    SessionOf(world()).privacyDialog.Detach(this);
}

void PrivacyDialog::Start() {
    _animateUi = gameObject().GetComponent<AnimateUI>();
    // The reference is used here only as a sign for OnEnable that Start has run.
    _progressManager = SessionOf(world()).ChangeProgress();
    UpdateLabels();
    if (engine::Slider* slider = ageSlider.Get()) {
        slider->onValueChanged.AddListener(this, &PrivacyDialog::OnAgeChanged);
    }
    if (engine::Button* button = agreeButton.Get()) {
        button->onClick.AddListener(this, &PrivacyDialog::Agree);
    }
    if (engine::Button* button = disagreeButton.Get()) {
        button->onClick.AddListener(this, &PrivacyDialog::Disagree);
    }
}

void PrivacyDialog::OnEnable() {
    // Reopens the dialog for an answer; without this a second showing would ignore both buttons.
    answered_ = false;
    // On an enable before Start the labels are left to Start. Later showings rewrite them here, as
    // the language may have changed while the dialog was hidden.
    if (_progressManager) {
        UpdateLabels();
    }
}

void PrivacyDialog::UpdateLabels() {
    SetText(titleText, Localized(SessionOf(world()), titleStrings));
    SetText(descText, Localized(SessionOf(world()), descStrings));
    const engine::Slider* slider = ageSlider.Get();
    SetAgeText(slider ? WholeYears(slider->Value()) : _currentAge);
}

void PrivacyDialog::SetAgeText(int age) {
    SetText(ageText, WithAge(Localized(SessionOf(world()), ageStrings), age));
}

void PrivacyDialog::OnAgeChanged(float age) {
    _currentAge = WholeYears(age);
    SetAgeText(_currentAge);
}

void PrivacyDialog::Agree() {
    _privacySetting = PrivacyForAnswer(true, _currentAge);
    Apply();
}

void PrivacyDialog::Disagree() {
    _privacySetting = PrivacyForAnswer(false, _currentAge);
    Apply();
}

void PrivacyDialog::Apply() {
    if (answered_) {
        return;
    }
    // Set before the listeners run, so a second tap, or a listener that calls back into Agree or
    // Disagree, cannot report twice.
    answered_ = true;
    engine::SettingsStore& settings = world().application().Settings();
    settings.SetInt(Constants::PrivacyKey, 1);
    // Saved before the event, so the answer is already on record when listeners react.
    settings.Save();
    OnResponse.Invoke(_privacySetting);
    // Disappear needs the appearing motion to have played; without it the dialog just goes.
    AnimateUI* animation = _animateUi.Get();
    if (animation && animation->myTween.IsActive()) {
        animation->Disappear();
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace sarvoli
