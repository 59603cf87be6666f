/*
 * Adds a blast and its timing to the shared enemy. A kill by anything but a tower switches on the
 * explosion volume; either kind of kill then hides the label and body, plays the effects, shrinks
 * the model and starts the routine that puts the bomber away. LinkBomber has to come before Start,
 * which builds both waits from the linked values.
 */
#include "game/combat/enemy/enemy_bomber.hpp"
#include "game/combat/feedback/feedback.hpp"
#include "game/sound/play_sound.hpp"

#include "engine/core/game_object.hpp"

namespace Game::Scripts::Gameplay {

void EnemyBomber::LinkBomber(const BomberLinks& links) {
    _bomberExplosion = links.bomberExplosion;
    _explotionParticles = links.explotionParticles;
    _waitValue = links.waitValue;
    _waitShortValue = links.waitShortValue;
}

void EnemyBomber::Start() {
    _wait = engine::WaitForSeconds(_waitValue);
    _waitShort = engine::WaitForSeconds(_waitShortValue);
}

void EnemyBomber::TakeDamage(int damage, bool isTowerDamage) {
    LowerHealth(damage);
    EnemyBase::TakeDamage(damage, isTowerDamage);
    if (CurrentHp() <= 0 && IsAlive())
        Death(isTowerDamage);
}

void EnemyBomber::ResetValue() {
    EnemyBase::ResetValue();
    _bomberExplosion->gameObject().SetActive(false);
}

void EnemyBomber::Death(bool isTowerDamage) {
    if (!IsAlive())
        return;
    if (!isTowerDamage) {
        // Whole-number half: a maximum of 7 deals 3. It is set before the volume goes live, so no
        // contact can read the amount of an earlier life.
        _bomberExplosion->SetDamage(MaxHp() / 2);
        _bomberExplosion->gameObject().SetActive(true);
        game::PlaySound(*this, game::sounds::kBomberBlast);
        game::feedback::BomberBlast(*this);
    }
    HideLabelAndCollider();
    EnemyBase::Death();
    SetIsAlive(false);
    for (const engine::Ref<engine::ParticleEffect>& particle : _explotionParticles)
        ActivateAndPlayParticle(*particle);
    ShrinkModel();
    StartDeactivation(tempDeactiveEnemy());
}

void EnemyBomber::ActivateAndPlayParticle(engine::ParticleEffect& particle) {
    particle.gameObject().SetActive(true);
    if (!particle.isPlaying())
        particle.Play();
}

engine::Routine EnemyBomber::tempDeactiveEnemy() {
    // The waits run one after the other: with the defaults the blast ends after 0.1 s and the
    // bomber is hidden after 1.9 s in all.
    co_await _waitShort;
    _bomberExplosion->gameObject().SetActive(false);
    co_await _wait;
    FinishDeactivation();
}

}  // namespace Game::Scripts::Gameplay
