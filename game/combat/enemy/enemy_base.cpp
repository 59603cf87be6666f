/*
 * Holds what the enemy kinds share: the health and its reserve, the look of each health stage, the
 * step, and the common halves of being hit and dying. A kind's TakeDamage lowers the health first,
 * then calls the one here, which picks the stage from the lowered value, and then runs its own
 * death at 0 or below. Touching a tower sets _towerView, which turns Moving from a step into an
 * attack until Death or ResetValue clears it.
 */
#include "game/combat/enemy/enemy_base.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/material_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/combat/feedback/feedback.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/common/number_text.hpp"
#include "game/common/saturating.hpp"
#include "game/sound/play_sound.hpp"
#include "game/ui/my_vibration.hpp"

namespace Game::Scripts::Gameplay {
namespace {

constexpr float kStepSeconds = 1.55f;
constexpr float kStateSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.25f;
constexpr std::size_t kDeathListeners = 8;

}  // namespace

void EnemyBase::Awake() {
    _randomIdle = engine::Animator::StringToHash("RandomIdle");
    IsRun = engine::Animator::StringToHash("IsRun");
    // The level and the upgrades listen to every enemy, and each tower it reaches adds one: a
    // pooled enemy first reaching a tower levels later must not grow its list mid-battle.
    OnDeath.Reserve(kDeathListeners);
}

TowerView* EnemyBase::HeldAt() const {
    return _towerView.Get();
}

void EnemyBase::SetStartHealth(int currentHealth) {
    // The reserve starts level with the real health and then runs separately: CheckingAlivedEnemy
    // lowers _tempHp, LowerHealth lowers _currentHp.
    _tempHp = _maxHp = _currentHp = currentHealth;
    _isAlive = true;
    _isTakeDamage = false;
    ShowNumber(*_links.enemyHealthText, currentHealth);
}

std::optional<int> EnemyBase::HealthStage(int currentHp, int maxHp) {
    // Compared as 32-bit floats, like the products they are measured against.
    const float current = static_cast<float>(currentHp);
    const float max = static_cast<float>(maxHp);
    constexpr float kBounds[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f};
    // Each stage covers a band from its lower bound up to, but not including, its upper one. With
    // 50 of 100, stage 3 takes bounds 2 and 3, 40 to 60, and matches; 95 matches none. Exactly 0
    // still falls in stage 5.
    for (int stage = 5; stage >= 1; --stage) {
        const float lower = kBounds[5 - stage] * max;
        const float upper = kBounds[6 - stage] * max;
        if (lower <= current && current < upper)
            return stage;
    }
    return std::nullopt;
}

void EnemyBase::TakeDamage(int damage, bool isTowerDamage) {
    game::feedback::EnemyHit(*this, damage);
    // The hit animation is triggered once, then held back until the next step or a new start
    // health clears the flag. Tower damage neither triggers it nor sets the flag.
    if (!_isTakeDamage && !isTowerDamage) {
        _isTakeDamage = true;
        _links.enemyAnimator->SetTrigger("Hit");
    }
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    game::PlaySound(*this, game::sounds::kHit);
    std::optional<int> stage = HealthStage(_currentHp, _maxHp);
    // Without a stage, as after a blow that takes the health below 0, the present colour and scale
    // stay. Stages go up to 5 and index the tables directly, so both need at least six entries.
    if (stage && _healthColor && _scaleModel) {
        const auto index = static_cast<std::size_t>(*stage);
        ChangeStateEnemy(_healthColor->at(index), _scaleModel->at(index));
    }
}

void EnemyBase::ChangeStateEnemy(engine::Color healthColor, float scaleModel) {
    // A change still running is ended first, or two tweens would pull the same colour, and below
    // the same scale, towards different values.
    engine::tween::KillTweensOf(*_links.enemyMeshRenderer);
    engine::tween::MaterialColor(*_links.enemyMeshRenderer, engine::Material::kMainColor,
                                 healthColor, kStateSeconds);
    engine::tween::KillTweensOf(*_links.modelTransform);
    engine::tween::Scale(*_links.modelTransform, scaleModel, kStateSeconds);
}

// With 5 in reserve, a damage of 3 leaves 2 and returns true; another 3 leaves -1 and returns
// false. Reaching exactly 0 still counts as true, and the amount stays subtracted even when the
// answer is false.
bool EnemyBase::CheckingAlivedEnemy(int damage) {
    _tempHp = game::SaturatingSub(_tempHp, damage);
    return _tempHp >= 0;
}

void EnemyBase::Moving() {
    if (TowerView* tower = _towerView.Get()) {
        tower->Attack();
        return;
    }
    _isTakeDamage = false;
    _links.enemyAnimator->SetBool(IsRun, true);
    // The callback runs after the step, so it holds a Ref and checks it rather than relying on the
    // enemy's links still being there.
    engine::Ref<engine::Animator> animator = _links.enemyAnimator;
    engine::tween::Move(transform(), _links.moveTransform->position(), kStepSeconds)
        .OnComplete([animator] {
            if (engine::Animator* a = animator.Get())
                a->SetBool("IsRun", false);
        });
}

void EnemyBase::StopMoving() {
    engine::tween::KillTweensOf(transform());
}

void EnemyBase::OnTriggerEnter(engine::Collider& other) {
    if (auto* tower = other.GetComponent<TowerView>())
        _towerView = tower;
}

void EnemyBase::Death() {
    // Only tested here: the kinds clear the flag themselves once this call returns.
    if (!_isAlive)
        return;
    // Cleared before the event is raised, so a listener that asks HeldAt finds no tower.
    _towerView.Reset();
    OnDeath.Raise(*this);
    game::feedback::EnemyDied(*this);
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    game::PlaySound(*this, game::sounds::kEnemyDeath);
}

void EnemyBase::DeactivateEnemy() {
    // A routine left pending would later reach FinishDeactivation and hide the enemy, even if it
    // had been handed out again by then.
    if (IsRunning(_routine)) {
        StopCoroutine(_routine);
        _routine = {};
    }
    gameObject().SetActive(false);
}

void EnemyBase::ResetValue() {
    _towerView.Reset();
}

void EnemyBase::LowerHealth(int damage) {
    _currentHp = game::SaturatingSub(_currentHp, damage);
    ShowNumber(*_links.enemyHealthText, _currentHp);
}

void EnemyBase::HideLabelAndCollider() {
    _links.enemyHealthText->gameObject().SetActive(false);
    _links.enemyCollider->SetEnabled(false);
}

void EnemyBase::ShrinkModel() {
    engine::Ref<engine::Transform> model = _links.modelTransform;
    engine::tween::Scale(*_links.modelTransform, 0.0f, kShrinkSeconds).OnComplete([model] {
        if (engine::Transform* t = model.Get())
            t->gameObject().SetActive(false);
    });
}

void EnemyBase::StartDeactivation(engine::Routine routine) {
    if (IsRunning(_routine) || !gameObject().activeInHierarchy())
        return;
    _routine = StartCoroutine(std::move(routine));
}

void EnemyBase::FinishDeactivation() {
    // Called from inside the routine as its final step, so the handle is just dropped, not stopped
    // as in DeactivateEnemy.
    _routine = {};
    gameObject().SetActive(false);
}

}  // namespace Game::Scripts::Gameplay
