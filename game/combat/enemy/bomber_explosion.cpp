/*
 * Hurts each enemy whose collider enters the blast, except the bomber itself. The damage is passed
 * as not coming from a tower, so another bomber killed by it explodes in turn.
 */
#include "game/combat/enemy/bomber_explosion.hpp"

#include "engine/core/game_object.hpp"
#include "game/combat/enemy/enemy_base.hpp"

namespace Game::Scripts::Gameplay {

void BomberExplosion::OnTriggerEnter(engine::Collider& other) {
    auto* enemy = other.GetComponent<EnemyBase>();
    if (enemy && enemy != _links.bomber.Get())
        enemy->TakeDamage(_damage, false);
}

}  // namespace Game::Scripts::Gameplay
