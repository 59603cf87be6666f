#pragma once
// The plain enemy: dies with a puff of dust and leaves the road 1.1 s later.
#include "engine/routines/waits.hpp"
#include "game/combat/enemy/enemy_base.hpp"

namespace Game::Scripts::Gameplay {

class EnemySimple : public EnemyBase {
  public:
    void TakeDamage(int damage, bool isTowerDamage) override;

  private:
    void Death() override;
    engine::Routine tempDeactiveEnemy();
};

}  // namespace Game::Scripts::Gameplay
