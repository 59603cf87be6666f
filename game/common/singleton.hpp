#pragma once
// Base of a scene behaviour of which one instance is used: Instance() answers the one the current
// world remembers and, while none is remembered (or it has been removed), the first T found in
// the open scenes, which it then remembers. nullptr when there is none.
#include "engine/core/behaviour.hpp"
#include "engine/core/remembered_object.hpp"
#include "engine/core/world.hpp"

template <class T>
class Singleton : public engine::Behaviour {
  public:
    static T* Instance() {
        engine::Ref<T>& remembered =
            engine::World::UseCurrent<engine::RememberedObject<T>>().object;
        if (T* instance = remembered.Get())
            return instance;
        T* found = engine::World::Current()->template FindFirstObjectOfType<T>();
        remembered = found;
        return found;
    }
};
