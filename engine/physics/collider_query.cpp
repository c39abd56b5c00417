/*
 * Answers point, ray and circle queries by letting Box2D find candidate fixtures, then mapping
 * each to its collider and filtering by layer in Accepted. A collider may own several fixtures, so
 * Containing and WithinCircle reduce their finds to one entry per collider before sorting.
 * FirstAlong instead shortens the ray to the nearest accepted hit. Reach scans every fixture for a
 * length that takes a segment from the origin past them all. Queries read the Box2D world as it
 * stands and do not sync moved transforms.
 */
#include "engine/physics/collider_query.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box2d_support.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"

namespace engine {

namespace {

// Margin added to the reach so that a segment ending there surely passes every shape.
constexpr float kReachMargin = 1;

template <class Visit>
class FixturesInBox : public b2QueryCallback {
  public:
    explicit FixturesInBox(Visit visit) : visit_(std::move(visit)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        visit_(*fixture);
        return true;
    }

  private:
    Visit visit_;
};

// Box2D tests its stored, slightly enlarged boxes, so visitors get candidates and must do the
// exact test themselves.
template <class Visit>
void VisitFixturesInBox(const b2World& world, Vec2 lower, Vec2 upper, Visit visit) {
    FixturesInBox<Visit> callback(std::move(visit));
    b2AABB box;
    box.lowerBound = box2d::ToB2(lower);
    box.upperBound = box2d::ToB2(upper);
    world.QueryAABB(&callback, box);
}

template <class Accept>
class NearestRayHit : public b2RayCastCallback {
  public:
    explicit NearestRayHit(Accept accept) : accept_(std::move(accept)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = accept_(*fixture);
        if (!collider) {
            return -1;  // look through it
        }
        if (!hit.collider || fraction < hit.fraction) {
            hit = {collider, box2d::FromB2(point), box2d::FromB2(normal), 0, fraction};
        }
        return fraction;  // only nearer fixtures from now on
    }

    RaycastHit hit;

  private:
    Accept accept_;
};

// Distance from `point` to the fixture's outline (0 inside). Measured between the shapes' cores so that
// polygons are not inflated by their skin; a circle's radius is its real outline and is taken off.
float SurfaceDistance(const b2Fixture& fixture, const b2Vec2& point) {
    b2DistanceInput input;
    // The query point becomes a one-vertex shape of radius 0, with the identity transform because
    // it is already in world space.
    input.proxyA.Set(&point, 1, 0);
    input.proxyB.Set(fixture.GetShape(), 0);
    input.transformA.SetIdentity();
    input.transformB = fixture.GetBody()->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    // An empty cache makes b2Distance start afresh; the count has to be set, as b2Distance reads
    // it.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const float outline = fixture.GetType() == b2Shape::e_circle ? fixture.GetShape()->m_radius : 0;
    // A circle's core is its centre: with radius 0.5, a point 2 m away gives 1.5, and one 0.2 m
    // away gives -0.3, raised to 0.
    return std::max(0.0f, output.distance - outline);
}

struct Candidate {
    Collider2D* collider;
    float distance;
};

// Several pieces of one collider give one entry with the smallest distance, whatever order Box2D
// reports them in.
void KeepNearest(std::vector<Candidate>& candidates, Collider2D* collider, float distance) {
    for (Candidate& candidate : candidates) {
        if (candidate.collider == collider) {
            candidate.distance = std::min(candidate.distance, distance);
            return;
        }
    }
    candidates.push_back({collider, distance});
}

}  // namespace

ColliderQuery::ColliderQuery(const b2World& world, std::uint32_t layerMask)
    : world_(world), layerMask_(layerMask) {}

// Null means skip: the fixture carries no collider pointer or its layer is outside the mask.
Collider2D* ColliderQuery::Accepted(b2Fixture& fixture) const {
    auto* collider = reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
    return collider && InLayerMask(collider->gameObject().Layer(), layerMask_) ? collider : nullptr;
}

std::vector<Collider2D*> ColliderQuery::Containing(Vec2 point) const {
    std::vector<Collider2D*> found;
    const b2Vec2 target = box2d::ToB2(point);
    // A box of zero size is enough, as Box2D reports the boxes that overlap it.
    VisitFixturesInBox(world_, point, point, [&](b2Fixture& fixture) {
        Collider2D* collider = Accepted(fixture);
        if (collider && fixture.TestPoint(target) &&
            std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
    });
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->enableOrder_ > b->enableOrder_; });
    return found;
}

RaycastHit ColliderQuery::FirstAlong(Vec2 from, Vec2 to) const {
    NearestRayHit callback([this](b2Fixture& fixture) { return Accepted(fixture); });
    // The two ends must differ, since Box2D's ray cast needs a length above zero.
    world_.RayCast(&callback, box2d::ToB2(from), box2d::ToB2(to));
    return callback.hit;
}

std::vector<Collider2D*> ColliderQuery::WithinCircle(Vec2 centre, float radius) const {
    std::vector<Candidate> candidates;
    const b2Vec2 point = box2d::ToB2(centre);
    const Vec2 extent{radius, radius};
    // The square reaches past the circle at its corners: with radius 1, a point at (0.9, 0.9) from
    // the centre is 1.27 away and is dropped below.
    VisitFixturesInBox(world_, centre - extent, centre + extent, [&](b2Fixture& fixture) {
        if (Collider2D* collider = Accepted(fixture)) {
            const float distance = SurfaceDistance(fixture, point);
            if (distance <= radius) {
                KeepNearest(candidates, collider, distance);
            }
        }
    });
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return a.collider->enableOrder_ > b.collider->enableOrder_;
    });
    std::vector<Collider2D*> found;
    for (const Candidate& candidate : candidates) {
        found.push_back(candidate.collider);
    }
    return found;
}

float ColliderQuery::Reach(Vec2 origin) const {
    float farthest = 0;
    for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const b2AABB& box = fixture->GetAABB(0);
            const float dx =
                std::max(std::abs(box.lowerBound.x - origin.x), std::abs(box.upperBound.x - origin.x));
            const float dy =
                std::max(std::abs(box.lowerBound.y - origin.y), std::abs(box.upperBound.y - origin.y));
            // Distance to the box's farthest corner: from (0, 0), a box from (-3, 1) to (2, 4)
            // gives dx 3 and dy 4, so 5 plus the margin 1 is 6.
            farthest = std::max(farthest, std::hypot(dx, dy) + kReachMargin);
        }
    }
    return farthest;
}

}  // namespace engine
