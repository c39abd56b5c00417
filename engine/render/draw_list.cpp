/*
 * Decides whether two draw lists would look alike by comparing them position by position, so the
 * same commands in another order count as different. LooksTheSame settles the cheap questions
 * first, then SameCommand checks the fields shared by both kinds before the text or sprite fields.
 * Values are rounded first and compared afterwards, so two close values on either side of a
 * rounding boundary still differ.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

long Pixel(float value) {
    return std::lround(value);
}

long ColorByte(float channel) {
    return std::lround(channel * 255.0f);
}

bool SameColor(Color a, Color b) {
    return ColorByte(a.r) == ColorByte(b.r) && ColorByte(a.g) == ColorByte(b.g) &&
           ColorByte(a.b) == ColorByte(b.b) && ColorByte(a.a) == ColorByte(b.a);
}

// The box's edges at whole pixels: what a move or a resize below half a pixel leaves unchanged.
bool SameBox(Vec2 centreA, Vec2 sizeA, Vec2 centreB, Vec2 sizeB) {
    // Comparing edges catches a shift and a resize together: centre 10.4 with size 4 gives 8.4 and
    // 12.4, rounded to 8 and 12, the same as centre 10.
    auto edges = [](Vec2 centre, Vec2 size) {
        return std::array<long, 4>{Pixel(centre.x - size.x / 2), Pixel(centre.y - size.y / 2),
                                   Pixel(centre.x + size.x / 2), Pixel(centre.y + size.y / 2)};
    };
    return edges(centreA, sizeA) == edges(centreB, sizeB);
}

bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    // Here both clips are set or both are empty, so testing one is enough. SameBox wants centres,
    // hence the half sizes added to the corners.
    return !a || SameBox({a->x + a->w / 2, a->y + a->h / 2}, {a->w, a->h}, {b->x + b->w / 2, b->y + b->h / 2},
                         {b->w, b->h});
}

bool SameSprite(const DrawCommand& a, const DrawCommand& b) {
    // Recipes never change once made, so the same recipe draws the same picture.
    return a.sprite == b.sprite && a.preserveAspect == b.preserveAspect && a.flipX == b.flipX &&
           a.flipY == b.flipY && a.fill == b.fill && a.fillAmount == b.fillAmount &&
           a.fillClockwise == b.fillClockwise && a.fillOriginDegrees == b.fillOriginDegrees;
}

bool SameText(const DrawCommand& a, const DrawCommand& b) {
    return a.text == b.text && a.fontSize == b.fontSize && a.align == b.align && a.wrap == b.wrap &&
           a.bold == b.bold;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    constexpr float kHundredths = 100;
    if (a.kind != b.kind || !SameBox(a.centre, a.size, b.centre, b.size) ||
        std::lround(a.rotation * kHundredths) != std::lround(b.rotation * kHundredths) ||
        !SameColor(a.tint, b.tint) || !SameClip(a.clip, b.clip) || a.pictureScale != b.pictureScale) {
        return false;
    }
    // Only the fields of the command's own kind count; leftover text values on a sprite make no
    // difference.
    return a.kind == DrawCommand::Kind::Text ? SameText(a, b) : SameSprite(a, b);
}

}  // namespace

bool LooksTheSame(const DrawList& a, const DrawList& b) {
    if (!SameColor(a.clearColor, b.clearColor) || a.commands.size() != b.commands.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.commands.size(); ++i) {
        if (!SameCommand(a.commands[i], b.commands[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
