/*
 * Describes the game's icon as a draw list sized by fractions of its side, and renders that list
 * into an offscreen drawer.
 */
#include "app/app_icon.h"

#include "game/scenes/palette.h"

namespace sarvoli::app {
namespace {

// One coordinate serves for both x and y, because the icon's shapes all sit on the middle of a
// square.
engine::DrawCommand Shape(engine::ShapeKind kind, engine::Color fill, float centre, float size) {
    engine::DrawCommand command;
    command.sprite = engine::MakeShapeSprite(kind, fill);
    command.centre = {centre, centre};
    command.size = {size, size};
    return command;
}

}  // namespace

engine::DrawList AppIconDrawList(int size) {
    const float side = static_cast<float>(size);
    const float middle = side / 2;
    engine::DrawList list;
    list.clearColor = palette::kWoodDark;
    // Back to front: at size 100 the circles are 94 and 82 across and the bowl 66, leaving a rim
    // around each.
    list.commands.push_back(Shape(engine::ShapeKind::Circle, palette::kAccent, middle, side * 0.94f));
    list.commands.push_back(Shape(engine::ShapeKind::Circle, palette::kCream, middle, side * 0.82f));
    engine::DrawCommand bowl;
    bowl.sprite = engine::MakeEmojiSprite("🍜");
    bowl.centre = {middle, middle};
    bowl.size = {side * 0.66f, side * 0.66f};
    bowl.preserveAspect = true;
    list.commands.push_back(std::move(bowl));
    return list;
}

std::unique_ptr<engine::OffscreenDrawer> DrawAppIcon(int size, std::string& error) {
    std::unique_ptr<engine::OffscreenDrawer> drawer = engine::OffscreenDrawer::Create(size, size, &error);
    // On failure the null drawer is handed on, with `error` already filled by Create.
    if (drawer) {
        drawer->Draw(AppIconDrawList(size));
    }
    return drawer;
}

}  // namespace sarvoli::app
