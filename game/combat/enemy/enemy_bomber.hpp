#pragma once
// The bomber: killed by arrows (or a blast) it explodes, hurting the enemies around it by half
// its maximum health; killed in a tower fight it only plays its explosion effects.
#include <vector>

#include "engine/routines/waits.hpp"
#include "game/combat/enemy/bomber_explosion.hpp"
#include "game/combat/enemy/enemy_base.hpp"

namespace Game::Scripts::Gameplay {

class EnemyBomber : public EnemyBase {
  public:
    static constexpr float kDefaultWait = 1.8f;
    static constexpr float kDefaultWaitShort = 0.1f;

    struct BomberLinks {
        engine::Ref<BomberExplosion> bomberExplosion;
        std::vector<engine::Ref<engine::ParticleEffect>> explotionParticles;
        float waitValue = kDefaultWait;            // optional
        float waitShortValue = kDefaultWaitShort;  // optional
    };
    void LinkBomber(const BomberLinks& links);

    void TakeDamage(int damage, bool isTowerDamage) override;
    // Also puts out a blast left live when the bomber was taken off the road within its 0.1 s.
    void ResetValue() override;

    void Start() override;

  private:
    // The bomber dies through its own form, which knows whether a tower killed it.
    using EnemyBase::Death;
    void Death(bool isTowerDamage);
    void ActivateAndPlayParticle(engine::ParticleEffect& particle);
    engine::Routine tempDeactiveEnemy();

    engine::Ref<BomberExplosion> _bomberExplosion;
    std::vector<engine::Ref<engine::ParticleEffect>> _explotionParticles;
    float _waitValue = kDefaultWait;
    float _waitShortValue = kDefaultWaitShort;
    // Rebuilt from the authored values when the bomber starts.
    engine::WaitForSeconds _wait{kDefaultWait};
    engine::WaitForSeconds _waitShort{kDefaultWaitShort};
};

}  // namespace Game::Scripts::Gameplay
