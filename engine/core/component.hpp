#pragma once
// A part attached to a game object. Components are owned by their game object.
#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    template <class T>
    T* GetComponent() const;

  protected:
    Component() = default;

  private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
