/*
 * Connects a game object and its components to the world: state changes and new behaviours are
 * passed on to World. The component accessors go through gameObject_, so they work only once that
 * pointer is set.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    static_cast<Component&>(transform_).gameObject_ = this;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    Transform* parent = transform_.parent();
    // A root has no parent to switch it off, so it is treated as standing under an active one.
    world_->PropagateActive(*this, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void GameObject::OnBehaviourAdded(Behaviour& behaviour, int executionOrder, std::uint8_t hooks) {
    behaviour.executionOrder_ = executionOrder;
    behaviour.hooks_ = hooks;
    behaviour.sequence_ = world_->NextSequence();
    world_->RegisterBehaviour(behaviour);
    // Otherwise the behaviour is registered but not activated here.
    if (!constructing_ && activeInHierarchy_ && !removing_)
        world_->Activate(behaviour);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}

}  // namespace engine
