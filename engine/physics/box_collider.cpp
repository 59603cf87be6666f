/*
 * Routes the virtual PlaceShape call to Place with the owning object's transform.
 */
#include "engine/physics/box_collider.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

void BoxCollider::PlaceShape(ColliderShape& shape, Aabb& bounds) const {
    Place(gameObject().transform(), shape, bounds);
}

}  // namespace engine
