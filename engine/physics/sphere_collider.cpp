/*
 * Places the collider's sphere using the current transform of its own game object.
 */
#include "engine/physics/sphere_collider.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

void SphereCollider::PlaceShape(ColliderShape& shape, Aabb& bounds) const {
    Place(gameObject().transform(), shape, bounds);
}

}  // namespace engine
