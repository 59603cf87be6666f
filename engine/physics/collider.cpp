/*
 * Ties a collider to its world: the layer is read from its object on each call, and enabling or
 * disabling lists or unlists it.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::OnEnable() {
    world().Use<PhysicsSystem>().Add(*this);
}

void Collider::OnDisable() {
    if (auto* system = world().TryGet<PhysicsSystem>())
        system->Remove(*this);
}

}  // namespace engine
