#pragma once
// One remembered object of type T per world, for game singletons that are found or made on first
// use: the handle reads as none once the object is removed, and goes with its world.
#include "engine/core/ref.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

template <class T>
class RememberedObject : public WorldSystem {
  public:
    explicit RememberedObject(World& world) : WorldSystem(world) {}

    Ref<T> object;
};

}  // namespace engine
