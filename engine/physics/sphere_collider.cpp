#include "engine/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    Placement p = Place(gameObject().transform(), center);
    float largest = std::max({std::fabs(p.scale.x), std::fabs(p.scale.y), std::fabs(p.scale.z)});
    return ColliderShape::Of(Sphere{p.point, std::fabs(radius) * largest});
}

}  // namespace engine
