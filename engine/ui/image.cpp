/*
 * Turns an image's settings into one sprite draw command and a short description. Placement comes
 * from the node, while sprite, tint and fill come from the image, with a shared white rectangle
 * standing in for a missing sprite.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_math.h"
#include "engine/ui/ui_node.h"

namespace engine {

Image::Image(Sprite sprite, Color color) : sprite(std::move(sprite)) {
    // Assigned in the body because the colour is not declared in this class; `this->` is needed as
    // the parameter hides it.
    this->color = color;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

const Sprite& Image::WhiteRectangle() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const Sprite rectangle = MakeShapeSprite(ShapeKind::Rectangle, Color::White);
    return rectangle;
}

float Image::FillOriginDegrees() const {
    // The draw list gives the starting side as a direction from the centre, counter-clockwise from the right.
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return fillOrigin == FillOrigin::Right ? 0 : 180;
        case FillMethod::Vertical:
            return fillOrigin == FillOrigin::Top ? 90 : 270;
        default:
            break;
    }
    // Reached by the methods that are not straight bars. Default and Top both end at 90 degrees,
    // straight up.
    switch (fillOrigin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Left:
            return 180;
        case FillOrigin::Bottom:
            return 270;
        default:
            return 90;
    }
}

void Image::AppendDrawCommands(const UiNode& node, std::vector<DrawCommand>& commands) const {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Sprite;
    node.Place(command);
    command.sprite = sprite ? sprite : WhiteRectangle();
    command.tint = DrawColor(node.alpha);
    command.preserveAspect = preserveAspect;
    command.fill = fillMethod;
    // Without a fill method the stored amount is ignored but kept, so it applies again once a
    // method is set.
    command.fillAmount = fillMethod == FillMethod::None ? 1 : fillAmount_;
    command.fillClockwise = fillClockwise;
    command.fillOriginDegrees = FillOriginDegrees();
    commands.push_back(std::move(command));
}

void Image::Describe(Description& description) const {
    if (fillMethod != FillMethod::None) {
        description.fill = fillAmount_;
    }
    if (sprite) {
        description.sprite = sprite->name;
    }
}

}  // namespace engine
