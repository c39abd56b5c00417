#include "game/scenes/accessibility_rows.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/accessibility_toggle.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/palette.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;
using engine::Vec2;

constexpr float kLabelWidth = 280;
constexpr Vec2 kButtonSize{150, 48};

void ToggleRow(GameObject& card, std::string name, Vec2 topLeft, const ScreenTexts& texts,
               const char* labelKey, bool Accessibility::*choice) {
    GameObject* row = ui::Element(card, std::move(name), topLeft, kAccessibilityRowSize);
    GameObject* label = ui::Element(*row, "Label", {0, 0}, {kLabelWidth, kAccessibilityRowSize.y});
    localized_widgets::AddLabel(*label, texts.Get(labelKey), 24, palette::kInk, engine::TextAlign::Left);

    GameObject* object =
        ui::Element(*row, "Toggle", {kAccessibilityRowSize.x - kButtonSize.x, 4}, kButtonSize);
    engine::Button* button = ui::AddButton(*object, "", palette::kWood, engine::Color::White, 22);
    auto* toggle =
        object->AddComponent<AccessibilityToggle>(choice, texts.Get("access.on"), texts.Get("access.off"));
    toggle->state = object->GetComponentInChildren<engine::Text>();
    GameObject* mark = ui::Element(*object, "Selected", {kButtonSize.x - 24, -12}, {36, 36});
    ui::AddPicture(*mark, engine::MakeEmojiSprite("✅"));
    toggle->mark = mark;
    button->onClick.AddPersistentListener([toggle] { toggle->Toggle(); });
}

}  // namespace

void AddColourCuesRow(GameObject& card, const ScreenTexts& texts, Vec2 topLeft) {
    ToggleRow(card, "ColourCuesRow", topLeft, texts, "access.colourCues", &Accessibility::colourCues);
}

void AddRelaxedPaceRow(GameObject& card, const ScreenTexts& texts, Vec2 topLeft) {
    ToggleRow(card, "RelaxedPaceRow", topLeft, texts, "access.relaxed", &Accessibility::relaxedPace);
}

void AddLeftHandedRow(GameObject& card, const ScreenTexts& texts, Vec2 topLeft) {
    ToggleRow(card, "LeftHandedRow", topLeft, texts, "access.leftHanded", &Accessibility::leftHanded);
}

void AddReducedMotionRow(GameObject& card, const ScreenTexts& texts, Vec2 topLeft) {
    ToggleRow(card, "ReducedMotionRow", topLeft, texts, "access.reducedMotion",
              &Accessibility::reducedMotion);
}

}  // namespace sarvoli
