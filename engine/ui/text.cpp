/*
 * Holds a label's string and style, answers layout's questions about its preferred size, and emits
 * one draw command. Changes made through the setters report to the UiSystem, as do enabling and
 * disabling. Measuring uses the full text scale, while drawing asks TextSizes for the size that
 * really fits, so the two can differ.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_sizes.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

Text::Text() {
    color = Color::Black;
}

Text::Text(std::string text, float fontSize, Color color)
    : text_(std::move(text)), fontSize_(std::max(0.0f, fontSize)) {
    // The colour belongs to the base class, so it cannot go in the initializer list, and the
    // parameter hides it without the explicit this.
    this->color = color;
}

void Text::SetText(std::string text) {
    // Setting the same words again, for example every frame, causes no new layout.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    UiSystem::LayoutChanged(gameObject());
}

void Text::SetFontSize(float size) {
    fontSize_ = std::max(0.0f, size);
    UiSystem::LayoutChanged(gameObject());
}

void Text::SetBold(bool bold) {
    bold_ = bold;
    UiSystem::LayoutChanged(gameObject());
}

void Text::SetWrap(bool wrap) {
    wrap_ = wrap;
    UiSystem::LayoutChanged(gameObject());
}

Vec2 Text::Measure(float wrapWidth, Measurement& cache) const {
    UiSystem& ui = world().Module<UiSystem>();
    ITextMeasurer& measurer = ui.TextMeasurer();
    // Layout offers a text the room it needs at the player's full text size.
    const float fontSize = fontSize_ * ui.TextScale();
    // Each input of the measurement is part of the key, the measurer by address, so installing
    // another one invalidates the answer. A fresh cache holds a null measurer and never matches.
    if (cache.measurer != &measurer || cache.text != text_ || cache.fontSize != fontSize ||
        cache.bold != bold_ || cache.wrapWidth != wrapWidth) {
        cache = {&measurer, text_,     fontSize,
                 bold_,     wrapWidth, measurer.Measure(text_, fontSize, bold_, wrapWidth)};
    }
    return cache.size;
}

float Text::PreferredWidth() const {
    return Measure(0, unwrapped_).x;
}

float Text::PreferredHeight() const {
    const RectTransform* rect = UiParts::Of(gameObject()).rectTransform;
    // This shares its slot with PreferredWidth, while wrapped heights have their own, so
    // alternating questions about width and height do not evict each other. The wrapped answer
    // depends on the element's current width and is outdated once that width changes.
    if (!wrap_ || !rect) {
        return Measure(0, unwrapped_).y;
    }
    // A zero width would mean "no wrapping" to the measurer; an element squeezed to nothing wraps at every
    // character instead.
    return Measure(std::max(rect->Rect().width, 0.001f), wrapped_).y;
}

void Text::AppendDrawCommands(const UiNode& node, std::vector<DrawCommand>& commands) const {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    node.Place(command);
    command.tint = DrawColor(node.alpha);
    command.text = text_;
    // With size 24 and a scale of 1.5, layout is asked for room for 36, but the text may be drawn
    // at 30 if its rectangle holds no more. The node's scale then takes canvas units to the
    // screen.
    command.fontSize = world().Module<TextSizes>().ShownFontSize(*this) * node.VerticalScale();
    command.align = alignment;
    command.wrap = wrap_;
    command.bold = bold_;
    commands.push_back(std::move(command));
}

void Text::Describe(Description& description) const {
    description.text = text_;
}

void Text::OnEnable() {
    UiSystem::LayoutChanged(gameObject());
}

void Text::OnDisable() {
    UiSystem::LayoutChanged(gameObject());
}

}  // namespace engine
