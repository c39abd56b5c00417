/*
 * Records the children's colours in Awake and redraws from those records on each Enable call, so
 * greying twice does not fade a child further. Awake has to run first, since it also finds the
 * button that Enable needs.
 */
#include "game/shop/button_disabler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sarvoli {
namespace {

constexpr float kGreyedAlphaDrop = 0.5f;

template <class Graphic>
void Recolour(const std::vector<engine::WeakRef<Graphic>>& children,
              const std::vector<engine::Color>& colours, bool enabled) {
    // The shorter list sets the limit: a child listed after the colours were recorded has no entry
    // and keeps its look.
    for (std::size_t i = 0; i < children.size() && i < colours.size(); ++i) {
        if (Graphic* child = children[i].Get()) {
            engine::Color colour = colours[i];
            if (!enabled) {
                // An alpha of 0.8 drops to 0.3, while 0.4 stops at 0 instead of going negative.
                colour.a = std::max(0.0f, colour.a - kGreyedAlphaDrop);
            }
            child->color = colour;
        }
    }
}

template <class Graphic>
std::vector<engine::Color> ColoursOf(const std::vector<engine::WeakRef<Graphic>>& children) {
    std::vector<engine::Color> colours;
    for (const auto& child : children) {
        // A missing child still takes a slot, so that child i and colour i stay matched.
        colours.push_back(child ? child->color : engine::Color::White);
    }
    return colours;
}

}  // namespace

void ButtonDisabler::Awake() {
    button_ = gameObject().GetComponent<engine::Button>();
    imageColor = ColoursOf(childImage);
    textColor = ColoursOf(childText);
}

void ButtonDisabler::Enable(bool option) {
    engine::Button* button = button_.Get();
    if (!button) {
        return;
    }
    button->SetInteractable(option);
    Recolour(childImage, imageColor, option);
    Recolour(childText, textColor, option);
    if (!option) {
        engine::log::Debug("{} Button Disabled", gameObject().Name());
    }
}

}  // namespace sarvoli
