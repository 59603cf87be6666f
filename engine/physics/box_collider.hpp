#pragma once
// A box volume: `center` and `size` in the object's local units, turned and scaled with it.
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider final : public Collider {
  public:
    BoxCollider() : Collider(ColliderShape::Kind::Box) {}
    BoxCollider(Vec3 center_, Vec3 size_)
        : Collider(ColliderShape::Kind::Box), center(center_), size(size_) {}

    Vec3 center;
    Vec3 size{1, 1, 1};

    void PlaceShape(ColliderShape& shape, Aabb& bounds) const override;
    ShapeValues Values() const override { return {ColliderShape::Kind::Box, center, size}; }
    // The same from `transform`, its object's: the physics step calls this for every moving
    // box by its kind.
    void Place(const Transform& transform, ColliderShape& shape, Aabb& bounds) const;
};

inline void BoxCollider::Place(const Transform& transform, ColliderShape& shape,
                               Aabb& bounds) const {
    Obb box;
    if (transform.parent()) {
        Placement p = Collider::Place(transform, center);
        box = Obb::Oriented(p.point, p.rotation, Abs(Scale(size, p.scale)) * 0.5f);
    } else {
        // A root object, the common case: its centre turns with the box's own axes, which are
        // needed anyway, instead of with the rotation a second time.
        Vec3 scale = transform.localScale();
        box = Obb::Oriented(transform.localPosition(), transform.localRotation(),
                            Abs(Scale(size, scale)) * 0.5f);
        Vec3 c = Scale(scale, center);
        box.center += box.axes[0] * c.x + box.axes[1] * c.y + box.axes[2] * c.z;
    }
    Vec3 reach = Reach(box);
    bounds = {box.center - reach, box.center + reach};
    shape.kind = ColliderShape::Kind::Box;
    shape.box = box;
}

}  // namespace engine
