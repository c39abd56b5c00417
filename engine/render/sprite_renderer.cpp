/*
 * Places a sprite in screen pixels from its object's transform and hands the result to the frame's
 * command list. The same object also reports its sprite's name and screen rectangle as a
 * description.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"

namespace engine {

DrawCommand SpriteRenderer::MakeDrawCommand(const ScreenProjection& projection) const {
    const Transform& placement = transform();
    const Vec2 scale = placement.LossyScale();
    const float pixelsPerUnit = projection.PixelsPerUnit();

    DrawCommand command;
    command.centre = projection.WorldToScreen(placement.Position());
    // The magnitude sizes the box and the sign is left to the flips: width 2 at scale -1.5 and 72
    // pixels per unit gives 216.
    command.size = {std::abs(size.x * scale.x) * pixelsPerUnit, std::abs(size.y * scale.y) * pixelsPerUnit};
    // World angles are counter-clockwise with y up; seen on screen they are still counter-clockwise.
    command.rotation = placement.Rotation();
    command.tint = color;
    command.sprite = sprite;
    command.preserveAspect = preserveAspect;
    // A negative scale mirrors the picture, as it would a mesh.
    command.flipX = flipX != (scale.x < 0);
    // Inequality acts as exclusive or, so a set flip and a negative scale cancel out.
    command.flipY = flipY != (scale.y < 0);
    return command;
}

void SpriteRenderer::AppendDrawCommands(std::vector<DrawCommand>& commands,
                                        const ScreenProjection& projection) const {
    if (sprite) {
        commands.push_back(MakeDrawCommand(projection));
    }
}

void SpriteRenderer::Describe(Description& description) const {
    if (sprite) {
        description.sprite = sprite->name;
    }
    // Outside the sprite check, since a renderer without a sprite still has a rectangle.
    World& owner = world();
    description.rect = owner.Module<Renderer>().ScreenRectOf(gameObject(), InputOf(owner).ScreenSize());
}

}  // namespace engine
