/*
 * Turns an arrow entering the wall's trigger into a hit effect: the first pooled effect whose
 * object is inactive is moved to the arrow and played.
 */
#include "game/combat/tower/wall_view.hpp"

#include "engine/core/game_object.hpp"
#include "game/combat/tower/arrow.hpp"

namespace Game::Scripts::Gameplay {

void WallView::OnTriggerEnter(engine::Collider& other) {
    auto* arrow = other.GetComponent<Arrow>();
    if (!arrow)
        return;
    for (const engine::Ref<engine::ParticleEffect>& effect : _links.touchArrowParticles) {
        // An active object marks its effect as busy.
        if (effect->gameObject().activeSelf())
            continue;
        effect->transform().SetPosition(arrow->transform().position());
        effect->gameObject().SetActive(true);
        if (!effect->isPlaying())
            effect->Play();
        return;
    }
}

}  // namespace Game::Scripts::Gameplay
