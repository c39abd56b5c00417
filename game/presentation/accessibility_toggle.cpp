/*
 * The stored settings hold the choice; the component remembers only what it last showed. Update
 * compares that with the settings and the language each frame and redraws on a difference.
 */
#include "game/presentation/accessibility_toggle.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/core/shown.h"
#include "game/session/session.h"

namespace sarvoli {

bool AccessibilityToggle::IsOn() {
    return Accessibility::Read(world().application().Settings()).*choice_;
}

void AccessibilityToggle::Toggle() {
    engine::SettingsStore& settings = world().application().Settings();
    // All choices are read afresh before one is flipped, so writing them back keeps the others'
    // current values.
    Accessibility choices = Accessibility::Read(settings);
    choices.*choice_ = !(choices.*choice_);
    choices.Write(settings);
    settings.Save();
    Refresh();
}

void AccessibilityToggle::Update() {
    if (IsOn() != shownOn_ || CurrentLanguageIndex(SessionOf(world())) != shownLanguage_) {
        Refresh();
    }
}

void AccessibilityToggle::Refresh() {
    shownOn_ = IsOn();
    shownLanguage_ = CurrentLanguageIndex(SessionOf(world()));
    // The word may not be wired yet when the first refresh runs.
    if (engine::Text* word = state.Get()) {
        word->SetText(Localized(SessionOf(world()), shownOn_ ? onWord_ : offWord_));
    }
    sarvoli::Show(mark, shownOn_);
}

}  // namespace sarvoli
