/*
 * Turns places written as screen pixels into the engine's anchored rectangles and world points.
 * Element does this for canvas objects, and Label, Picture and MakeButton are built on it, so a
 * change to its anchors moves everything they make. WorldAt is the counterpart for objects seen by
 * the camera.
 */
#include "app/gallery_layout.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sarvoli::app::gallery {

using engine::Vec2;

// Anchors and pivot all sit at the top-left corner, (0, 1) in a system where y runs up, so the y
// offset is negated: topLeft {12, 44} becomes the anchored position {12, -44}.
engine::GameObject* Element(engine::Scene& scene, engine::GameObject* parent, std::string name, Vec2 topLeft,
                            Vec2 size) {
    engine::GameObject* object = scene.CreateObject(std::move(name), parent);
    object->AddComponent<engine::RectTransform>(Vec2{0, 1}, Vec2{0, 1}, Vec2{0, 1},
                                                Vec2{topLeft.x, -topLeft.y}, size);
    return object;
}

engine::GameObject* Filling(engine::Scene& scene, engine::GameObject* parent, std::string name) {
    engine::GameObject* object = scene.CreateObject(std::move(name), parent);
    // The anchors span the parent from corner to corner and the size adds nothing to that, so the
    // child follows when its parent is resized.
    object->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{1, 1}, Vec2{0.5f, 0.5f}, Vec2{}, Vec2{});
    return object;
}

engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, std::string name, Vec2 topLeft,
                    Vec2 size, std::string text, float fontSize) {
    auto* label = Element(scene, parent, std::move(name), topLeft, size)
                      ->AddComponent<engine::Text>(std::move(text), fontSize, kInk);
    label->alignment = engine::TextAlign::Left;
    label->raycastTarget = false;
    return label;
}

engine::Image* Picture(engine::Scene& scene, engine::GameObject* parent, std::string name, Vec2 topLeft,
                       Vec2 size, engine::Sprite sprite, engine::Color color) {
    auto* image = Element(scene, parent, std::move(name), topLeft, size)
                      ->AddComponent<engine::Image>(std::move(sprite), color);
    image->raycastTarget = false;
    return image;
}

engine::Sprite RoundedBox(engine::Color fill, float corner) {
    engine::SpriteRecipe recipe;
    recipe.shape = engine::ShapeKind::RoundedRectangle;
    recipe.fill = fill;
    recipe.cornerRadius = corner;
    return engine::MakeShapeSprite(std::move(recipe));
}

engine::Button* MakeButton(engine::Scene& scene, engine::GameObject* parent, std::string name, Vec2 topLeft,
                           Vec2 size, std::string label, engine::Color color) {
    engine::GameObject* object = Element(scene, parent, std::move(name), topLeft, size);
    object->AddComponent<engine::Image>(RoundedBox(engine::Color::White), color);
    auto* button = object->AddComponent<engine::Button>();
    auto* text = Filling(scene, object, "Label")
                     ->AddComponent<engine::Text>(std::move(label), 20, engine::Color::White);
    text->SetBold(true);
    // The label covers the whole button, so it must not catch the presses meant for the object
    // beneath it.
    text->raycastTarget = false;
    return button;
}

Vec2 WorldAt(Vec2 screen) {
    // The screen's centre, (640, 360), is the world's origin, and y changes direction: {712, 288}
    // gives (1, 1).
    return {(screen.x - 640) / kPixelsPerMetre, (360 - screen.y) / kPixelsPerMetre};
}

}  // namespace sarvoli::app::gallery
