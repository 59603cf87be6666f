#include "engine/physics/box_collider.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

void BoxCollider::PlaceShape(ColliderShape& shape, Aabb& bounds) const {
    const Transform& transform = gameObject().transform();
    Obb box;
    if (transform.parent()) {
        Placement p = Place(transform, center);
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
