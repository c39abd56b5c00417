#pragma once

#include "engine/core/component.h"
#include "engine/core/life_token.h"
#include "game/core/accessibility.h"
#include "game/core/localized_text.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sarvoli {

// One accessibility choice as a button of the options panel. A press switches the choice in the stored
// settings and saves them at once, as the privacy answer is saved, so the choice outlives a closed window.
// The button tells the state by a word and a mark, not by colour, and follows a language change or a
// change made elsewhere on the next frame.
class AccessibilityToggle : public engine::Component {
  public:
    AccessibilityToggle(bool Accessibility::*choice, LocalizedText onWord, LocalizedText offWord)
        : choice_(choice), onWord_(std::move(onWord)), offWord_(std::move(offWord)) {}

    engine::WeakRef<engine::Text> state;       // "On" / "Off"
    engine::WeakRef<engine::GameObject> mark;  // shown while the choice is on

    bool IsOn();
    void Toggle();

  protected:
    // The builder wires `state` and `mark` after adding the toggle, so its first frame shows them too.
    void Start() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void Update() override;

  private:
    void Refresh();

    bool Accessibility::*choice_;
    LocalizedText onWord_;
    LocalizedText offWord_;
    bool shownOn_ = false;
    int shownLanguage_ = -1;
};

}  // namespace sarvoli
