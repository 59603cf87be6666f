#pragma once
// A component with the engine's lifecycle hooks. The world calls them in a fixed order:
// Awake and OnEnable when the object becomes active (at once, inside the creating call),
// Start once before the first Update, then Update and LateUpdate every frame while enabled,
// OnDisable on deactivation, OnDestroy when the object is removed.
//
// Per-type execution order: a behaviour type may declare `static constexpr int kExecutionOrder`;
// lower values run first in Start, Update and LateUpdate (default 0), then creation order.
#include <cstdint>
#include <type_traits>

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

    // The per-frame hooks a behaviour type overrides: the world calls only those, since most
    // behaviours have no Update or LateUpdate at all.
    enum Hook : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };
    template <class T>
    static constexpr std::uint8_t HooksOf();

  protected:
    Behaviour() { AddKind(ComponentKind::Behaviour); }

  private:
    friend class World;
    friend class GameObject;
    std::uint8_t hooks_ = kUpdateHook | kLateUpdateHook;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    int executionOrder_ = 0;
    std::uint64_t sequence_ = 0;
};

template <>
inline constexpr ComponentKind kComponentKindOf<Behaviour> = ComponentKind::Behaviour;

// A hook counts as overridden unless T certainly inherits Behaviour's own (an override the
// world cannot see, a private one for instance, is still called).
template <class T>
constexpr std::uint8_t Behaviour::HooksOf() {
    constexpr bool inheritsUpdate = requires {
        requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    };
    constexpr bool inheritsLateUpdate = requires {
        requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    };
    return static_cast<std::uint8_t>((inheritsUpdate ? 0 : kUpdateHook) |
                                     (inheritsLateUpdate ? 0 : kLateUpdateHook));
}

}  // namespace engine
