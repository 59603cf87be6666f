#pragma once
// A part attached to a game object. Components are owned by their game object.
#include <cstdint>

#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Transform;
class World;

// The engine kinds that frames ask about all the time (the lifecycle, the canvas walk): each
// kind's constructor sets its bit, so asking is a bit test instead of a dynamic_cast.
enum class ComponentKind : std::uint8_t {
    None = 0,
    Behaviour = 1,
    Graphic = 2,
    Canvas = 4,
    CanvasGroup = 8,
    RectLayout = 16,
};

// The kind bit of exactly T, specialised next to each kind's class; None for every other type.
template <class T>
inline constexpr ComponentKind kComponentKindOf = ComponentKind::None;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    template <class T>
    T* GetComponent() const;

    bool IsKind(ComponentKind kind) const {
        return (kinds_ & static_cast<std::uint8_t>(kind)) != 0;
    }

  protected:
    Component() = default;
    void AddKind(ComponentKind kind) { kinds_ |= static_cast<std::uint8_t>(kind); }

  private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    std::uint8_t kinds_ = 0;
};

// dynamic_cast for components, a bit test for the engine kinds.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (kComponentKindOf<T> != ComponentKind::None)
        return component->IsKind(kComponentKindOf<T>) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace engine
