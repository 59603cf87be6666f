/*
 * Ties drawing to the object's active state: Restart activates it, OnEnable registers it with the
 * render system, and Update deactivates it when its seconds are up, which takes it off again
 * through OnDisable.
 */
#include "game/combat/feedback/timed_effect.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"

namespace game {

void TimedEffect::Restart() {
    _elapsed = 0;
    gameObject().SetActive(true);
}

void TimedEffect::OnEnable() {
    world().Use<engine::RenderSystem>().Add(*this);
}

void TimedEffect::OnDisable() {
    if (auto* system = world().TryGet<engine::RenderSystem>())
        system->Remove(*this);
}

void TimedEffect::Update() {
    _elapsed += world().time().deltaTime();
    if (_elapsed >= _seconds)
        gameObject().SetActive(false);
}

}  // namespace game
