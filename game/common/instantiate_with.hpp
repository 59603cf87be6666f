#pragma once
// Makes an object from a template that a builder guarantees to carry component T, and answers
// that component; a template without one is a programming error and stops the game.
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/log.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"

template <class T>
T& InstantiateWith(engine::World& world, const engine::Template& tpl, engine::Transform* parent) {
    engine::GameObject& go = world.Instantiate(tpl, parent);
    T* component = go.GetComponent<T>();
    if (!component) {
        engine::Log::Error("Template '" + tpl.name + "' has no " + typeid(T).name());
        std::abort();
    }
    return *component;
}
