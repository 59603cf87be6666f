/*
 * Runs the plain enemy's hit and death: damage lowers the health, the shared reaction follows, and
 * at 0 or below the enemy dies, with the alive flag keeping that to once per life.
 */
#include "game/combat/enemy/enemy_simple.hpp"

#include "engine/core/game_object.hpp"

namespace Game::Scripts::Gameplay {
namespace {

// Longer than the 0.25 s shrink, so the model is gone before the whole enemy is hidden.
constexpr float kDeactivateSeconds = 1.1f;

}  // namespace

void EnemySimple::TakeDamage(int damage, bool isTowerDamage) {
    LowerHealth(damage);
    EnemyBase::TakeDamage(damage, isTowerDamage);
    if (CurrentHp() <= 0 && IsAlive())
        Death();
}

void EnemySimple::Death() {
    if (!IsAlive())
        return;
    HideLabelAndCollider();
    EnemyBase::Death();
    SetIsAlive(false);
    _links.poofParticle->gameObject().SetActive(true);
    if (!_links.poofParticle->isPlaying())
        _links.poofParticle->Play();
    ShrinkModel();
    StartDeactivation(tempDeactiveEnemy());
}

engine::Routine EnemySimple::tempDeactiveEnemy() {
    co_await engine::WaitForSeconds(kDeactivateSeconds);
    FinishDeactivation();
}

}  // namespace Game::Scripts::Gameplay
