/*
 * Creates interface objects in code: each helper makes or takes a GameObject, adds the components
 * it needs and returns the part a caller is likely to adjust. The placing helpers differ only in
 * the anchors, pivot, offset and size they give the RectTransform. AddButton is put together from
 * the others: a RoundedBox image, a Filling child and an AddLabel text.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui_builder {

namespace {

// The new object goes into the parent's own scene, so the parent must already belong to one.
GameObject* Child(GameObject& parent, std::string name) {
    return parent.scene()->CreateObject(std::move(name), &parent);
}

}  // namespace

GameObject* MakeCanvas(Scene& scene, std::string name, int sortOrder) {
    GameObject* object = scene.CreateObject(std::move(name));
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->sortOrder = sortOrder;
    return object;
}

GameObject* Element(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size) {
    GameObject* object = Child(parent, std::move(name));
    // Anchors and pivot all sit at the top-left corner, (0, 1) with y up. The caller's y runs
    // down, so it is negated: a topLeft of (20, 30) becomes the offset (20, -30).
    object->AddComponent<RectTransform>(Vec2{0, 1}, Vec2{0, 1}, Vec2{0, 1}, Vec2{topLeft.x, -topLeft.y},
                                        size);
    return object;
}

GameObject* Anchored(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* object = Child(parent, std::move(name));
    // One point serves as both anchors and the pivot, so anchor (1, 0) with offset (-10, 10) puts
    // the element's bottom-right corner 10 units inside the parent's.
    object->AddComponent<RectTransform>(anchor, anchor, anchor, offset, size);
    return object;
}

GameObject* Filling(GameObject& parent, std::string name, float margin) {
    GameObject* object = Child(parent, std::move(name));
    // The anchors span the parent, so the size is a difference from the parent's size. A margin of
    // 4 gives -8 on each axis, and a 200 × 50 parent gets a 192 × 42 child, centred by the middle
    // pivot.
    object->AddComponent<RectTransform>(Vec2{0, 0}, Vec2{1, 1}, Vec2{0.5f, 0.5f}, Vec2{},
                                        Vec2{-2 * margin, -2 * margin});
    return object;
}

Text* AddLabel(GameObject& object, std::string text, float fontSize, Color color, TextAlign alignment) {
    auto* label = object.AddComponent<Text>(std::move(text), fontSize, color);
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

Image* AddPicture(GameObject& object, Sprite sprite, Color color) {
    auto* image = object.AddComponent<Image>(std::move(sprite), color);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Button* AddButton(GameObject& object, std::string label, Color color, Color labelColor, float fontSize) {
    // The box itself is white and the colour goes to the Image, so buttons of every colour use the
    // same sprite recipe.
    object.AddComponent<Image>(RoundedBox(Color::White), color);
    auto* button = object.AddComponent<Button>();
    // The label needs an object of its own below the button, kept 4 units from the edges. Only the
    // Button is returned, so later changes to the text go through this child.
    GameObject* text = Filling(object, "Label", 4);
    AddLabel(*text, std::move(label), fontSize, labelColor)->SetBold(true);
    return button;
}

// With the default corner of 0.25, an 80 × 40 box gets a corner radius of 10.
Sprite RoundedBox(Color fill, float corner) {
    SpriteRecipe recipe;
    recipe.shape = ShapeKind::RoundedRectangle;
    recipe.fill = fill;
    recipe.cornerRadius = corner;
    return MakeShapeSprite(std::move(recipe));
}

}  // namespace engine::ui_builder
