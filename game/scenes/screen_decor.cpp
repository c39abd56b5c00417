/*
 * Supplies the stall backdrop and a one-call localized label to the screens that share them. Both
 * just add children to the object they are given and keep nothing.
 */
#include "game/scenes/screen_decor.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/palette.h"

namespace sarvoli::screen_decor {

namespace ui = engine::ui_builder;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int kAwningStripes = 10;
// The float literal keeps the division from being done in integers; ten stripes of 128 cover the
// 1280 reference width exactly.
constexpr float kStripeWidth = 1280.0f / kAwningStripes;

}  // namespace

void AddStallBackdrop(GameObject& canvas) {
    ui::Filling(canvas, "Sky")->AddComponent<engine::Image>(nullptr, palette::kSky);
    for (int i = 0; i < kAwningStripes; ++i) {
        GameObject* stripe =
            ui::Element(canvas, fmt::format("Awning{}", i), {i * kStripeWidth, 0}, {kStripeWidth, 70});
        // Even stripes are orange and odd ones cream, so neighbours differ.
        stripe->AddComponent<engine::Image>(nullptr, i % 2 == 0 ? palette::kAccent : palette::kCream);
    }
    GameObject* counter = ui::Anchored(canvas, "Counter", {0.5f, 0}, {0, 0}, {1280, 150});
    // With the pivot on the bottom edge, the offset places that edge: the counter covers 0 to 150
    // and its dark rim, set the same way, 150 to 168.
    counter->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
    counter->AddComponent<engine::Image>(nullptr, palette::kWood);
    GameObject* edge = ui::Anchored(canvas, "CounterEdge", {0.5f, 0}, {0, 150}, {1280, 18});
    edge->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
    edge->AddComponent<engine::Image>(nullptr, palette::kWoodDark);
}

// Returns the text so the caller can style it further, for example with SetBold.
engine::Text* AddLocalizedLabel(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size,
                                const LocalizedText& text, float fontSize, engine::Color color) {
    return localized_widgets::AddLabel(*ui::Anchored(parent, std::move(name), anchor, offset, size), text,
                                       fontSize, color);
}

}  // namespace sarvoli::screen_decor
