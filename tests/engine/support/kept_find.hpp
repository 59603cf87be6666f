#pragma once
// The first object of type T in the world, kept as a handle between calls. Tests that play whole
// levels ask for the same few objects at every step, and searching every scene each time was
// most of their run (longest under the sanitizers). A handle reads as none once its object is
// gone; it is then looked for again.
#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"

namespace test {

template <class T>
T* KeptOrFound(const engine::World& world, engine::Ref<T>& kept) {
    if (T* object = kept.Get())
        return object;
    kept = world.FindFirstObjectOfType<T>();
    return kept.Get();
}

}  // namespace test
