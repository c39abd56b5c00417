#pragma once

#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/physics/convex_decomposition.h"

namespace engine {

// A polygon given by its outline in the object's local space (metres, either winding). Convex or concave,
// any number of points: it is split into pieces Box2D can hold. An outline that cannot be used (fewer than
// three points, no area, crossing edges) is kept but builds no shape, and the error says why.
class PolygonCollider2D : public Collider2D {
  public:
    explicit PolygonCollider2D(std::vector<Vec2> points = {
                                   {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    // Why the current outline builds no shape; empty when it is usable.
    const std::string& OutlineError() const { return decomposition_.error; }

  protected:
    void AppendShapes(Vec2 scale, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

  private:
    std::vector<Vec2> points_;
    ConvexDecomposition decomposition_;
};

}  // namespace engine
