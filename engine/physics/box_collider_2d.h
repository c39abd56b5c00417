#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// An axis-aligned box in the object's local space (it turns with the object).
class BoxCollider2D : public Collider2D {
  public:
    // `size`: width and height in metres, each at least 0.
    explicit BoxCollider2D(Vec2 size = {1, 1});

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

  protected:
    void AppendShapes(Vec2 scale, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
