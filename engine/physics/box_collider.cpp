#include "engine/physics/box_collider.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

void BoxCollider::PlaceShape(ColliderShape& shape) const {
    Placement p = Place(gameObject().transform(), center);
    Vec3 half = Scale(size, p.scale) * 0.5f;
    shape.kind = ColliderShape::Kind::Box;
    shape.box = Obb::Oriented(p.point, p.rotation,
                              {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)});
}

}  // namespace engine
