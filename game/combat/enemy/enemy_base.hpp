#pragma once
// An enemy on the road: health with a reserved share for arrows already in flight, a colour and
// model size that follow the health stage, one step towards the towers per turn, and the common
// part of dying. The kinds (simple, bomber) add their own death sequences.
#include <optional>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/owned_event.hpp"
#include "engine/fx/animator.hpp"
#include "engine/fx/particle_effect.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/routines/routine.hpp"
#include "engine/ui/text.hpp"

namespace Game::Scripts::Gameplay {

class TowerView;

class EnemyBase : public engine::Behaviour {
  public:
    // Raised once per life, with the enemy itself, when it dies.
    engine::OwnedEvent<EnemyBase, EnemyBase&> OnDeath;

    struct Links {
        engine::Ref<engine::Transform> moveTransform;
        engine::Ref<engine::Animator> enemyAnimator;
        engine::Ref<engine::Transform> modelTransform;
        engine::Ref<engine::ParticleEffect> poofParticle;
        engine::Ref<engine::Collider> enemyCollider;
        engine::Ref<engine::Text> enemyHealthText;
        engine::Ref<engine::MeshRenderer> enemyMeshRenderer;
    };
    void Link(const Links& links) { _links = links; }

    engine::Animator& EnemyAnimator() const { return *_links.enemyAnimator; }
    engine::Collider& EnemyCollider() const { return *_links.enemyCollider; }
    engine::Transform& ModelTransform() const { return *_links.modelTransform; }
    engine::Text& EnemyHealthText() const { return *_links.enemyHealthText; }
    engine::MeshRenderer& EnemyMeshRenderer() const { return *_links.enemyMeshRenderer; }
    int RandomIdle() const { return _randomIdle; }

    // The stage colours and scales, shared by every enemy (indices 1 to 5 are read here).
    const std::vector<engine::Color>* HealthColor() const { return _healthColor; }
    void SetHealthColor(const std::vector<engine::Color>* colors) { _healthColor = colors; }
    const std::vector<float>* ScaleModel() const { return _scaleModel; }
    void SetScaleModel(const std::vector<float>* scales) { _scaleModel = scales; }

    int CurrentHp() const { return _currentHp; }
    void SetCurrentHp(int value) { _currentHp = value; }
    int TempHp() const { return _tempHp; }
    void SetTempHp(int value) { _tempHp = value; }
    int MaxHp() const { return _maxHp; }
    void SetMaxHp(int value) { _maxHp = value; }
    bool IsAlive() const { return _isAlive; }
    void SetIsAlive(bool value) { _isAlive = value; }
    // The tower this enemy is held at, if any.
    TowerView* HeldAt() const;

    void SetStartHealth(int currentHealth);
    // The hit reaction shared by both kinds; the kinds lower the health and die around it.
    virtual void TakeDamage(int damage, bool isTowerDamage);
    // Reserves `damage` of the health left for arrows; false once the reserve is overdrawn.
    bool CheckingAlivedEnemy(int damage);
    void DeactivateEnemy();
    // One step to where the marker ahead stands now, or a fight when held at a tower.
    void Moving();
    void StopMoving();
    // Called by the pool when it hands the enemy out again: a reused enemy is held at no tower
    // (one that survived a lost fight would otherwise stand and fight from far away).
    virtual void ResetValue();

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The stage of a health, 1 (scratched) to 5 (nearly dead); none at 90 % or more, or below 0.
    static std::optional<int> HealthStage(int currentHp, int maxHp);

  protected:
    // The common part of dying: forgets the tower, raises OnDeath, asks for a haptic pulse.
    virtual void Death();

    // Lowers the health by `damage` (saturating) and shows it.
    void LowerHealth(int damage);
    // Both kinds leave ray casts and trigger volumes and hide their label as they die.
    void HideLabelAndCollider();
    // The model shrinks to nothing, then hides.
    void ShrinkModel();
    // Starts the routine that returns the enemy to the pool, unless one is pending or the
    // enemy is hidden already.
    void StartDeactivation(engine::Routine routine);
    // The routine's last step.
    void FinishDeactivation();

    Links _links;
    engine::RoutineHandle _routine;
    int _randomIdle = 0;
    int IsRun = 0;

  private:
    void ChangeStateEnemy(engine::Color healthColor, float scaleModel);

    const std::vector<engine::Color>* _healthColor = nullptr;
    const std::vector<float>* _scaleModel = nullptr;
    engine::Ref<TowerView> _towerView;
    int _currentHp = 0;
    int _tempHp = 0;
    int _maxHp = 0;
    bool _isAlive = false;
    bool _isTakeDamage = false;
};

}  // namespace Game::Scripts::Gameplay
