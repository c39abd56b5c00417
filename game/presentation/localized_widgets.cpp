/*
 * Builds each widget through ui_builder in the current language, then attaches a LangSelect with
 * the same localized text to rewrite it later.
 */
#include "game/presentation/localized_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/lang_select.h"
#include "game/session/session.h"

namespace sarvoli::localized_widgets {

engine::Text* AddLabel(engine::GameObject& object, const LocalizedText& text, float fontSize,
                       engine::Color color, engine::TextAlign alignment) {
    engine::Text* label = engine::ui_builder::AddLabel(object, Localized(SessionOf(object.world()), text),
                                                       fontSize, color, alignment);
    // Added after the label because LangSelect looks for the Text on its own object.
    object.AddComponent<LangSelect>(text);
    return label;
}

engine::Button* AddButton(engine::GameObject& object, const LocalizedText& label, engine::Color color,
                          float fontSize) {
    engine::Button* button = engine::ui_builder::AddButton(
        object, Localized(SessionOf(object.world()), label), color, engine::Color::White, fontSize);
    // Goes on the child, not on the button's object, for the same reason; the name must match the
    // child that ui_builder makes.
    object.Find("Label")->AddComponent<LangSelect>(label);
    return button;
}

}  // namespace sarvoli::localized_widgets
