#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/description.h"
#include "engine/core/vec2.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws one sprite at its object's world position, rotation and scale. `size` is the box in world units
// before the object's scale; with `preserveAspect` the picture keeps its own aspect inside that box.
// A renderer without a sprite draws nothing but still has a screen rectangle (an invisible target).
class SpriteRenderer : public Renderable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, Vec2 size = {1, 1}) : sprite(std::move(sprite)), size(size) {}

    Sprite sprite;
    Color color = Color::White;  // multiplied with the picture
    Vec2 size{1, 1};             // world units
    bool preserveAspect = false;
    bool flipX = false;
    bool flipY = false;

    // The command this renderer draws with the given projection (also when it has no sprite).
    DrawCommand MakeDrawCommand(const ScreenProjection& projection) const;
    void AppendDrawCommands(std::vector<DrawCommand>& commands,
                            const ScreenProjection& projection) const override;
    void Describe(Description& description) const override;
};

}  // namespace engine
