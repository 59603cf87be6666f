/*
 * Kills the tweens on the linked enemy's transform when this box meets a collider with a
 * TowerView; other colliders change nothing.
 */
#include "game/combat/tower/moved_box.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/tower/tower_view.hpp"

namespace Game::Scripts::Gameplay {

void MovedBox::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<TowerView>())
        engine::tween::KillTweensOf(_links.enemy->transform());
}

}  // namespace Game::Scripts::Gameplay
