/*
 * Places the toy in the world and its caption on the canvas, both from kToyAt, so that they line
 * up on the screen at the start.
 */
#include "app/gallery_touch.h"

#include "app/gallery_layout.h"
#include "app/gallery_pinch_toy.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/presentation/touch_to_mouse_converter.h"

namespace sarvoli::app::gallery {

namespace {

constexpr engine::Vec2 kToyAt{800, 355};  // screen pixels, right of the wheel
constexpr engine::Vec2 kToyMetres{0.9f, 0.9f};

}  // namespace

void BuildTouchToy(engine::Scene& scene, engine::GameObject* canvas) {
    scene.CreateObject("TouchToMouse")->AddComponent<TouchToMouseConverter>();
    engine::GameObject* toy = scene.CreateObject("PinchToy");
    toy->transform().SetLocalPosition(WorldAt(kToyAt));
    toy->AddComponent<engine::SpriteRenderer>(engine::MakeEmojiSprite("🥟"), kToyMetres)->sortingOrder = 4;
    // The collider has the sprite's size, 0.9 metres or about 65 pixels a side, so the area that
    // reacts matches the picture.
    toy->AddComponent<engine::BoxCollider2D>(kToyMetres);
    toy->AddComponent<GalleryPinchToy>();
    // The box is 160 wide and starts 80 to the left, which centres it under the toy. It belongs to
    // the canvas and stays put when the toy is dragged away.
    Label(scene, canvas, "PinchCaption", {kToyAt.x - 80, kToyAt.y + 38}, {160, 40},
          "Drag me; pinch or\nscroll to scale", 13)
        ->alignment = engine::TextAlign::Center;
}

}  // namespace sarvoli::app::gallery
