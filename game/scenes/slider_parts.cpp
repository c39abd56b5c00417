/*
 * Puts the track's image on the slider's own object and hangs two children under it, a bar and a
 * knob, whose rectangles it hands to the slider as fillRect and handleRect. The slider's object
 * must already be in a scene, because the children are created through it.
 */
#include "game/scenes/slider_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"

namespace sarvoli {

namespace ui = engine::ui_builder;
using engine::Vec2;

void AddSliderParts(engine::Slider& slider, engine::Color track, engine::Color fill, engine::Color handle) {
    engine::GameObject& object = slider.gameObject();
    object.AddComponent<engine::Image>(ui::RoundedBox(engine::Color::White, 0.5f), track);
    engine::GameObject* bar = object.scene()->CreateObject("Fill", &object);
    slider.fillRect =
        bar->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 0.5f}, Vec2{}, Vec2{});
    // The bar ignores taps, so they reach the track beneath it.
    bar->AddComponent<engine::Image>(ui::RoundedBox(engine::Color::White, 0.5f), fill)->raycastTarget = false;
    engine::GameObject* knob = object.scene()->CreateObject("Handle", &object);
    // As wide as it is tall: a circle a little taller than the track.
    slider.handleRect = knob->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{0, 1}, Vec2{0.5f, 0.5f},
                                                                  Vec2{}, Vec2{40, 12});
    // The width is fixed at 40 and the height is the track's plus 12, so the knob's rectangle is
    // square on a track 28 high.
    knob->AddComponent<engine::Image>(
        engine::MakeShapeSprite(engine::ShapeKind::Circle, engine::Color::White), handle);
}

}  // namespace sarvoli
