#pragma once
// A sphere volume: `center` in the object's local units; the radius grows with the largest
// axis of the object's scale, so a squashed object keeps a round volume that contains it.
#include <algorithm>
#include <cmath>

#include "engine/physics/collider.hpp"

namespace engine {

class SphereCollider final : public Collider {
  public:
    SphereCollider() : Collider(ColliderShape::Kind::Sphere) {}
    SphereCollider(Vec3 center_, float radius_)
        : Collider(ColliderShape::Kind::Sphere), center(center_), radius(radius_) {}

    Vec3 center;
    float radius = 0.5f;

    void PlaceShape(ColliderShape& shape, Aabb& bounds) const override;
    ShapeValues Values() const override {
        return {ColliderShape::Kind::Sphere, center, {radius, 0, 0}};
    }
    // The same from `transform`, its object's: the physics step calls this for every moving
    // sphere by its kind.
    void Place(const Transform& transform, ColliderShape& shape, Aabb& bounds) const;
};

inline void SphereCollider::Place(const Transform& transform, ColliderShape& shape,
                                  Aabb& bounds) const {
    Placement p = Collider::Place(transform, center);
    float largest = std::max({std::fabs(p.scale.x), std::fabs(p.scale.y), std::fabs(p.scale.z)});
    float r = std::fabs(radius) * largest;
    bounds = {p.point - Vec3{r, r, r}, p.point + Vec3{r, r, r}};
    shape.kind = ColliderShape::Kind::Sphere;
    shape.sphere = {p.point, r};
}

}  // namespace engine
