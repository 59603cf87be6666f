#pragma once
// A component with the engine's lifecycle hooks. The world calls them in a fixed order:
// Awake and OnEnable when the object becomes active (at once, inside the creating call),
// Start once before the first Update, then Update and LateUpdate every frame while enabled,
// OnDisable on deactivation, OnDestroy when the object is removed.
//
// Per-type execution order: a behaviour type may declare `static constexpr int kExecutionOrder`;
// lower values run first in Start, Update and LateUpdate (default 0), then creation order.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/routines/routine.hpp"

namespace engine {

class Collider;

class Behaviour : public Component {
  public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    bool enabled() const { return enabled_; }
    // Disabling stops Update/LateUpdate (and calls OnDisable) but leaves routines running.
    void SetEnabled(bool value);
    // True between OnEnable and OnDisable: enabled and on an active object.
    bool isActiveAndEnabled() const { return enableCalled_; }

    // Routines owned by this behaviour: they stop when it is deactivated or removed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle handle) const;

    int executionOrder() const { return executionOrder_; }

  private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    int executionOrder_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
