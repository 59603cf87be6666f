#pragma once
// A box volume: `center` and `size` in the object's local units, turned and scaled with it.
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    BoxCollider(Vec3 center_, Vec3 size_) : center(center_), size(size_) {}

    Vec3 center;
    Vec3 size{1, 1, 1};

    void PlaceShape(ColliderShape& shape, Aabb& bounds) const override;
    ShapeValues Values() const override { return {ColliderShape::Kind::Box, center, size}; }
};

}  // namespace engine
