#pragma once
// A sphere volume: `center` in the object's local units; the radius grows with the largest
// axis of the object's scale, so a squashed object keeps a round volume that contains it.
#include "engine/physics/collider.hpp"

namespace engine {

class SphereCollider final : public Collider {
  public:
    SphereCollider() = default;
    SphereCollider(Vec3 center_, float radius_) : center(center_), radius(radius_) {}

    Vec3 center;
    float radius = 0.5f;

    void PlaceShape(ColliderShape& shape, Aabb& bounds) const override;
    ShapeValues Values() const override {
        return {ColliderShape::Kind::Sphere, center, {radius, 0, 0}};
    }
};

}  // namespace engine
