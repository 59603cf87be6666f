/*
 * Keeps a behaviour's enabled flag in step with the world's running set and its OnEnable and
 * OnDisable hooks, and passes coroutine calls to the world's routines under this behaviour's id.
 */
#include "engine/core/behaviour.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    GameObject& go = gameObject();
    // Here only the flag changes, with no hook called.
    if (!awoken_ || go.constructing_ || go.removing_ || !go.activeInHierarchy())
        return;
    if (value && !enableCalled_) {
        // Set before the hook runs, so a SetEnabled call made inside OnEnable sees the new state.
        enableCalled_ = true;
        go.world().startPending_ = go.world().startPending_ || !started_;
        go.world().SetRunning(*this, true);
        OnEnable();
    } else if (!value && enableCalled_) {
        enableCalled_ = false;
        go.world().SetRunning(*this, false);
        OnDisable();
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    GameObject& go = gameObject();
    // Only the object's state counts: a disabled behaviour on an active object can still start
    // routines.
    if (!go.activeInHierarchy() || go.removing_) {
        Log::Warning("Coroutine couldn't be started because the game object '" + go.name() +
                     "' is inactive");
        return {};
    }
    return world().routines().Start(std::move(routine), Id());
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    world().routines().StopAllOwnedBy(Id());
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return world().routines().IsRunning(handle);
}

}  // namespace engine
