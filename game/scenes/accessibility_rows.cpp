/*
 * Builds the on/off rows of the options panel. The four public functions pass ToggleRow an object
 * name, a label key and a pointer to one bool member of Accessibility. ToggleRow adds the row,
 * puts a button in its control and attaches an AccessibilityToggle, which the button's click
 * calls.
 */
#include "game/scenes/accessibility_rows.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/accessibility_toggle.h"
#include "game/scenes/palette.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;

// The column the sound, language and text size leave free.
constexpr int kAccessibilityColumn = 1;
constexpr engine::Vec2 kToggleSize{200, OptionRows::kControlHeight};
constexpr float kToggleFontSize = 22;

// `choice` names a member, not a value, so one builder serves all four rows: AddLeftHandedRow
// hands over &Accessibility::leftHanded, and the toggle knows which setting is its own.
void ToggleRow(OptionRows& rows, const std::string& name, const char* labelKey, bool Accessibility::*choice) {
    GameObject& control = rows.AddRow(kAccessibilityColumn, name, labelKey);
    GameObject* object = ui::Element(control, "Toggle", {0, 0}, kToggleSize);
    // Built with an empty label; the toggle receives that label as its `state`, along with the on
    // and off texts.
    engine::Button* button =
        ui::AddButton(*object, "", palette::kWood, engine::Color::White, kToggleFontSize);
    const ScreenTexts& texts = rows.Texts();
    auto* toggle =
        object->AddComponent<AccessibilityToggle>(choice, texts.Get("access.on"), texts.Get("access.off"));
    // The scene may still be loading, its objects not yet active.
    toggle->state = object->GetComponentInChildren<engine::Text>(true);
    toggle->mark = AddSelectedMark(*object, kToggleSize.x);
    button->onClick.AddPersistentListener([toggle] { toggle->Toggle(); });
}

}  // namespace

void AddColourCuesRow(OptionRows& rows) {
    ToggleRow(rows, "ColourCues", "access.colourCues", &Accessibility::colourCues);
}

void AddRelaxedPaceRow(OptionRows& rows) {
    ToggleRow(rows, "RelaxedPace", "access.relaxed", &Accessibility::relaxedPace);
}

void AddLeftHandedRow(OptionRows& rows) {
    ToggleRow(rows, "LeftHanded", "access.leftHanded", &Accessibility::leftHanded);
}

void AddReducedMotionRow(OptionRows& rows) {
    ToggleRow(rows, "ReducedMotion", "access.reducedMotion", &Accessibility::reducedMotion);
}

}  // namespace sarvoli
