/*
 * Stops the enemy's movement tweens once this box touches a collider whose object has a TowerView;
 * other contacts change nothing.
 */
#include "game/gameplay/tower/moved_box.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "game/gameplay/enemy/enemy_base.hpp"
#include "game/gameplay/tower/tower_view.hpp"

namespace Game::Scripts::Gameplay {

void MovedBox::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<TowerView>())
        engine::tween::KillTweensOf(_enemy->transform());
}

}  // namespace Game::Scripts::Gameplay
