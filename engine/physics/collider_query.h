#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/physics/raycast_hit.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;

// Searches the colliders of a Box2D world that lie on the layers of a mask. Sensors count. Where several
// colliders are equally good the most recently enabled comes first, so results do not depend on how Box2D
// happens to store them.
class ColliderQuery {
  public:
    ColliderQuery(const b2World& world, std::uint32_t layerMask);

    // Colliders whose shapes contain `point`, boundary included.
    std::vector<Collider2D*> Containing(Vec2 point) const;
    // The first collider that the segment from `from` to `to` enters; one that contains `from` is not
    // entered (Box2D's ray cast ignores it). The hit's fraction is along the segment.
    RaycastHit FirstAlong(Vec2 from, Vec2 to) const;
    // Colliders within `radius` of `centre`, nearest surface first (0 for one that contains the centre).
    // Distances are to the true outline: Box2D's 0.01 m polygon skin is left out.
    std::vector<Collider2D*> WithinCircle(Vec2 centre, float radius) const;
    // A distance from `origin` beyond which no collider reaches; 0 when there are none.
    float Reach(Vec2 origin) const;

  private:
    Collider2D* Accepted(b2Fixture& fixture) const;

    const b2World& world_;
    std::uint32_t layerMask_;
};

}  // namespace engine
