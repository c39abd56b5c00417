#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// A circle; with a non-uniform scale its radius follows the larger of the two scale factors.
class CircleCollider2D : public Collider2D {
  public:
    // `radius` in metres, at least 0.
    explicit CircleCollider2D(float radius = 0.5f);

    float Radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void AppendShapes(Vec2 scale, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
