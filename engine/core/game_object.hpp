/*
 * Keeps components in the order they were added and finds them by type with a linear search, on
 * the object itself and then depth-first through its children. AddComponent links and stores a
 * component first, and then hands behaviours to OnBehaviourAdded, which registers them with the
 * world. Lookups return borrowed pointers, as ownership stays with the components_ list.
 */
#pragma once
// A node of the scene graph: a name, an active flag, a transform and owned components.
// Created and removed only through the World, which owns every game object.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Calls OnDisable / OnEnable (and a first Awake) at once on every behaviour whose state
    // changes; deactivation also stops the routines those behaviours own.
    void SetActive(bool value);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    Scene* scene() const { return scene_; }
    // Marked by World::Destroy; still alive until the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Transform;
    friend class Behaviour;
    GameObject(World& world, std::string name);
    void OnBehaviourAdded(Behaviour& behaviour, int executionOrder, std::uint8_t hooks);

    World* world_;
    std::string name_;
    bool activeSelf_ = true;
    // SetActive reads the parent's copy of this flag, which saves walking up all the ancestors.
    bool activeInHierarchy_ = true;
    // While this or removing_ is set, OnBehaviourAdded registers new behaviours without activating
    // them.
    bool constructing_ = false;
    bool destroyPending_ = false;
    bool removing_ = false;
    int layer_ = 0;
    Scene* scene_ = nullptr;
    std::size_t storageIndex_ = 0;
    // Declared before components_, so it is destroyed after them and still exists while their
    // destructors run.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// T's constructor runs before gameObject_ is set, so it cannot use transform(), world() or
// GetComponent(). The returned reference survives later additions, since a growing vector moves
// the unique_ptrs and not the components.
template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every game object already has a transform");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    static_cast<Component&>(component).gameObject_ = this;
    components_.push_back(std::move(owned));
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        int order = 0;
        // A behaviour type that declares no kExecutionOrder gets order 0.
        if constexpr (requires { T::kExecutionOrder; })
            order = T::kExecutionOrder;
        OnBehaviourAdded(component, order, Behaviour::HooksOf<T>());
    }
    return component;
}

template <class T>
T* GameObject::GetComponent() const {
    // The transform is a member and not in components_, so the search below would miss it.
    if constexpr (std::is_same_v<T, Transform>) {
        return const_cast<Transform*>(&transform_);
    } else {
        // With several matches, the one added first wins.
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()))
                return t;
        return nullptr;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Each recursive call repeats this test on its own object, so an inactive child is skipped
    // together with its whole subtree.
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
