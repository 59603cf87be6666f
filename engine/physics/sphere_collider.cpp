#include "engine/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

void SphereCollider::PlaceShape(ColliderShape& shape, Aabb& bounds) const {
    Placement p = Place(gameObject().transform(), center);
    float largest = std::max({std::fabs(p.scale.x), std::fabs(p.scale.y), std::fabs(p.scale.z)});
    float r = std::fabs(radius) * largest;
    bounds = {p.point - Vec3{r, r, r}, p.point + Vec3{r, r, r}};
    shape.kind = ColliderShape::Kind::Sphere;
    shape.sphere = {p.point, r};
}

}  // namespace engine
