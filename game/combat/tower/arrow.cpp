/*
 * Puts an arrow back at its parent's origin and records that spot as both positions, so its next
 * motion starts from zero.
 */
#include "game/combat/tower/arrow.hpp"

#include "engine/core/transform.hpp"
#include "game/combat/enemy/enemy_base.hpp"

namespace Game::Scripts::Gameplay {

EnemyBase* Arrow::EnemyTarget() const {
    return _enemyTarget.Get();
}

void Arrow::SetStartValues() {
    transform().SetLocalPosition(engine::Vec3::Zero());
    _oldPosition = _newPosition = transform().localPosition();
}

}  // namespace Game::Scripts::Gameplay
