/*
 * Runs a tower through a level: it stocks arrows, fires delayed volleys, takes power and fights
 * the enemy it holds. CreateArrows fills the pool kept in Shooting, and TowerShoot waits before
 * asking Shooting for a volley. The trigger only notes the enemy; Attack starts the fight, which
 * looks the enemy up again after its wait because a death clears it. The outcome either lowers
 * towerPower or goes through Break, which raises OnLoseLevel. ActiveText stands the tower up
 * again, while StopShooting ends the running routines and restarts the supply.
 */
#include "game/combat/tower/tower_view.hpp"

#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/combat/enemy/enemy_bomber.hpp"
#include "game/combat/feedback/feedback.hpp"
#include "game/combat/tower/shooting.hpp"
#include "game/common/number_text.hpp"
#include "game/common/saturating.hpp"
#include "game/sound/play_sound.hpp"

namespace Game::Scripts::Gameplay {
namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.25f;

// "difference = power - health", written without the heap.
void LogFight(int difference, int power, int health) {
    // Three ints of at most 11 characters each plus 6 for the signs and spaces make 39, so the
    // line fits and length is its true size.
    char line[48];
    const int length = std::snprintf(line, sizeof line, "%d = %d - %d", difference, power, health);
    engine::Log::Info({line, static_cast<std::size_t>(length)});
}

}  // namespace

Shooting& TowerView::Shooting() const {
    return *_links.shooting;
}

void TowerView::Start() {
    _wait = engine::WaitForSeconds(kArrowInterval);
    StartSpawnArrows();
}

EnemyBase* TowerView::Enemy() const {
    return _enemy.Get();
}

bool TowerView::IsBroken() const {
    return _links.brokenTowerModel->gameObject().activeSelf();
}

void TowerView::StartSpawnArrows() {
    // Only the shortfall is ordered: 60 pooled arrows leave 39 to make.
    _count = static_cast<int>(kMaxArrows) - static_cast<int>(_links.shooting->Arrows().size());
    if (IsRunning(_createArrows))
        return;
    _createArrows = StartCoroutine(CreateArrows());
}

void TowerView::StopSpawnedArrows() {
    if (IsRunning(_createArrows)) {
        StopCoroutine(_createArrows);
        _createArrows = {};
    }
}

engine::Routine TowerView::CreateArrows() {
    for (int i = 0; i < _count; ++i) {
        engine::GameObject& go = world().Instantiate(_links.arrowPrefab, _links.arrowParent.Get());
        _links.shooting->Arrows().emplace_back(go.GetComponent<Arrow>());
        go.SetActive(false);
        co_await _wait;
    }
    _createArrows = {};
}

void TowerView::StopShooting() {
    StopAllCoroutines();
    // StopAllCoroutines ended the supply too, so its handle is dropped before StartSpawnArrows
    // orders what is still missing.
    _createArrows = {};
    _links.shooting->StopAllCoroutines();
    _links.shooting->TurnOffArrows();
    StartSpawnArrows();
}

void TowerView::ActiveText() {
    _enemy.Reset();
    _enemyLinks.Clear();
    ShowNumber(*_links.powerText, towerPower);
    _links.powerText->gameObject().SetActive(true);
    _links.towerModel->gameObject().SetActive(true);
    _links.brokenTowerModel->gameObject().SetActive(false);
    for (const engine::Ref<engine::ParticleEffect>& particle : _links.particles)
        particle->gameObject().SetActive(false);
    if (_links.shooting->Arrows().size() >= kMaxArrows)
        _links.shooting->TurnOffArrows();
}

void TowerView::AddedPower(int value) {
    const int sum = game::SaturatingAdd(towerPower, value);
    // A sum past the cap is cut to it: 95 plus 10 gives 99.
    towerPower = sum < kMaxPower ? sum : kMaxPower;
    ShowNumber(*_links.powerText, towerPower);
    engine::Ref<engine::Transform> model = _links.scaleModel;
    // The model may be gone when the growing half ends, so the callback keeps a Ref and checks it
    // before shrinking back.
    engine::tween::Scale(*_links.scaleModel, kPulseScale, kPulseSeconds).OnComplete([model] {
        if (engine::Transform* t = model.Get())
            engine::tween::Scale(*t, 1.0f, kPulseSeconds);
    });
    game::feedback::TowerFed(*this);
}

void TowerView::TowerShoot(bool isRowFull) {
    StartCoroutine(Shoot(isRowFull));
}

engine::Routine TowerView::Shoot(bool isRowFull) {
    co_await (isRowFull ? _rowShotWait : _shotWait);
    _links.shooting->TowerShooting();
}

void TowerView::ArrowsEndFly() {
    OnAllArrowsEndFlying.Raise();
}

void TowerView::Attack() {
    StartCoroutine(Fight());
}

engine::Routine TowerView::Fight() {
    if (EnemyBase* enemy = _enemy.Get()) {
        enemy->EnemyAnimator().SetApplyRootMotion(true);
        enemy->EnemyAnimator().SetTrigger("Attack");
    }
    co_await _fightWait;
    // The enemy may have died meanwhile: then there is nobody to fight.
    EnemyBase* enemy = _enemy.Get();
    if (!enemy) {
        ShowNumber(*_links.powerText, towerPower);
        co_return;
    }
    enemy->EnemyAnimator().SetApplyRootMotion(false);
    // Power 10 against 7 health leaves 3 and the tower stands; 7 against 7 gives 0, which breaks
    // it.
    const int difference = game::SaturatingSub(towerPower, enemy->CurrentHp());
    LogFight(difference, towerPower, enemy->CurrentHp());
    ShowNumber(*_links.powerText, difference);
    if (difference >= 1) {
        // The hit uses the full power, so towerPower may only be lowered afterwards.
        enemy->TakeDamage(towerPower, true);
        towerPower = difference;
    } else {
        Break(*enemy);
    }
}

void TowerView::Break(EnemyBase& enemy) {
    _links.powerText->gameObject().SetActive(false);
    _links.towerModel->gameObject().SetActive(false);
    for (const engine::Ref<engine::ParticleEffect>& particle : _links.particles) {
        particle->gameObject().SetActive(true);
        if (!particle->isPlaying())
            particle->Play();
    }
    // A bomber that breaks the tower is dealt one more than its remaining health.
    if (dynamic_cast<EnemyBomber*>(&enemy))
        enemy.TakeDamage(game::SaturatingAdd(enemy.CurrentHp(), 1), true);
    // Switched on before OnLoseLevel is raised, so that handlers already find IsBroken true.
    _links.brokenTowerModel->gameObject().SetActive(true);
    game::PlaySound(*this, game::sounds::kTowerBreak);
    game::feedback::TowerBroken(*this);
    OnLoseLevel.Raise();
}

void TowerView::RemoveEnemy(EnemyBase& enemyBase) {
    _enemy.Reset();
    // Only for this life of the enemy: a pooled enemy dies again in later levels, far from here.
    enemyBase.OnDeath.Remove<&TowerView::RemoveEnemy>(this);
}

void TowerView::OnTriggerEnter(engine::Collider& other) {
    auto* enemy = other.GetComponent<EnemyBase>();
    if (!enemy)
        return;
    // A newcomer replaces the enemy held before; its death connection is kept so that ActiveText
    // can drop it.
    _enemy = enemy;
    _enemyLinks.Add(enemy->OnDeath.Add<&TowerView::RemoveEnemy>(this));
}

}  // namespace Game::Scripts::Gameplay
