#pragma once
// One of a tower's pooled arrows: whom its flight will hurt on landing, how much, and where it
// was at the last two flight steps (so it can turn along its motion).
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace Game::Scripts::Gameplay {

class EnemyBase;

class Arrow : public engine::Behaviour {
  public:
    EnemyBase* EnemyTarget() const;
    void SetEnemyTarget(engine::Ref<EnemyBase> enemy) { _enemyTarget = enemy; }
    int Damage() const { return _damage; }
    void SetDamage(int damage) { _damage = damage; }
    engine::Vec3 OldPosition() const { return _oldPosition; }
    void SetOldPosition(engine::Vec3 value) { _oldPosition = value; }
    engine::Vec3 NewPosition() const { return _newPosition; }
    void SetNewPosition(engine::Vec3 value) { _newPosition = value; }
    bool IsFlying() const { return _isFlying; }
    void SetIsFlying(bool value) { _isFlying = value; }

    // Back to the origin of its parent (the tower's arrow node), which both recorded positions
    // take.
    void SetStartValues();

  private:
    engine::Ref<EnemyBase> _enemyTarget;
    int _damage = 1;
    engine::Vec3 _oldPosition;
    engine::Vec3 _newPosition;
    bool _isFlying = false;
};

}  // namespace Game::Scripts::Gameplay
