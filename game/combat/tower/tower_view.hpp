#pragma once
// A tower at the end of a column: its power (shown on its label, raised by released rows and
// upgrades, at most 99 through AddedPower), its supply of up to 99 pooled arrows made 0.05 s
// apart, its volleys (through its Shooting), and the fight with an enemy that walks into it,
// which breaks the tower unless its power is greater than the enemy's health.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/events/owned_event.hpp"
#include "engine/fx/particle_effect.hpp"
#include "engine/routines/waits.hpp"
#include "engine/ui/text.hpp"

namespace Game::Scripts::Gameplay {

class EnemyBase;
class Shooting;

class TowerView : public engine::Behaviour {
  public:
    static constexpr int kMaxPower = 99;
    static constexpr std::size_t kMaxArrows = 99;
    static constexpr float kArrowInterval = 0.05f;
    static constexpr float kRowShotDelay = 2.5f;
    static constexpr float kShotDelay = 0.4f;
    static constexpr float kFightSeconds = 2;

    // The tower's volley has landed completely.
    engine::OwnedEvent<TowerView> OnAllArrowsEndFlying;
    // An enemy broke the tower.
    engine::OwnedEvent<TowerView> OnLoseLevel;

    struct Links {
        engine::Ref<Gameplay::Shooting> shooting;
        engine::Ref<engine::Transform> towerModel;
        engine::Ref<engine::Transform> scaleModel;
        engine::Ref<engine::Transform> brokenTowerModel;
        engine::Template arrowPrefab;
        engine::Ref<engine::Transform> arrowParent;
        std::vector<engine::Ref<engine::ParticleEffect>> particles;
        engine::Ref<engine::Text> powerText;
    };
    void Link(const Links& links) { _links = links; }

    Gameplay::Shooting& Shooting() const;
    // The body that pulses when power is added.
    engine::Transform& ScaleModel() const { return *_links.scaleModel; }
    // The label showing the tower's power.
    engine::Text& PowerText() const { return *_links.powerText; }
    int TowerPower() const { return towerPower; }
    void SetTowerPower(int value) { towerPower = value; }
    EnemyBase* Enemy() const;
    // Broken by a lost fight, until the next ActiveText.
    bool IsBroken() const;

    void StartSpawnArrows();
    void StopSpawnedArrows();
    bool IsSpawningArrows() const { return IsRunning(_createArrows); }
    // Ends a pending volley, the arrows in the air and a fight, without reporting any of them;
    // the supply of arrows goes on.
    void StopShooting();
    // Stands the tower up for a new level with its power on the label.
    void ActiveText();
    void AddedPower(int value);
    // A volley after 2.5 s when a row was released, else after 0.4 s.
    void TowerShoot(bool isRowFull);
    void ArrowsEndFly();
    // The fight with the enemy held at the tower, 2 s after the enemy starts its attack.
    void Attack();
    void RemoveEnemy(EnemyBase& enemyBase);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine CreateArrows();
    engine::Routine Shoot(bool isRowFull);
    engine::Routine Fight();
    void Break(EnemyBase& enemy);

    Links _links;
    int towerPower = 0;
    engine::Ref<EnemyBase> _enemy;
    engine::WaitForSeconds _wait{kArrowInterval};
    engine::WaitForSeconds _rowShotWait{kRowShotDelay};
    engine::WaitForSeconds _shotWait{kShotDelay};
    engine::WaitForSeconds _fightWait{kFightSeconds};
    engine::RoutineHandle _createArrows;
    int _count = static_cast<int>(kMaxArrows);
    // This tower's handlers on the deaths of the enemies that touched it in this level.
    engine::ConnectionList _enemyLinks;
};

}  // namespace Game::Scripts::Gameplay
