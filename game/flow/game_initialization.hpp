#pragma once
// Builds and holds the gameplay objects shared by all levels: the figure taker, the upgrades,
// the enemy pool with its 40 simple enemies and 20 bombers, made once and kept hidden between
// levels, and the enemy bookkeeping.
#include <memory>

#include "engine/core/ref.hpp"
#include "game/board/take_figures.hpp"
#include "game/combat/enemy_pool/enemy_controller.hpp"
#include "game/combat/enemy_pool/enemy_pool.hpp"
#include "game/combat/enemy_pool/enemy_spawner.hpp"
#include "game/combat/tower/upgrade_towers.hpp"

class SceneData;
class SceneUI;
class PrefabBasedLevelHolder;
class PrefabBasedLevelManager;

namespace Game::Scripts::GameControllers {

class GameInitialization {
  public:
    static constexpr int kSimpleEnemies = 40;
    static constexpr int kBomberEnemies = 20;

    GameInitialization(SceneData& sceneData, PrefabBasedLevelHolder& world, SceneUI& sceneUI);

    // Builds the rest and fills the manager's enemy list: the simple enemies, then the bombers.
    void Initialization(PrefabBasedLevelManager& manager);
    // Adds money and counts the balance label up to it; nothing is saved here.
    void GiveMoney(int amountMoney);

    Gameplay::TakeFigures& TakeFigures() const { return *_takeFigures; }
    Gameplay::Tower::UpgradeTowers& UpgradeTowers() const { return *_upgradeTowers; }
    Gameplay::EnemyPool& EnemyPool() const { return *_enemyPool; }
    Gameplay::EnemyController& EnemyController() const { return *_enemyController; }
    Gameplay::EnemySpawner& EnemySpawner() const { return *_enemySpawner; }

  private:
    void MakeEnemies(PrefabBasedLevelManager& manager, engine::Transform& parent,
                     std::string_view type, int count);

    std::unique_ptr<Gameplay::TakeFigures> _takeFigures;
    std::unique_ptr<Gameplay::EnemyPool> _enemyPool;
    SceneData& _sceneData;
    engine::Ref<PrefabBasedLevelHolder> _world;
    std::unique_ptr<Gameplay::Tower::UpgradeTowers> _upgradeTowers;
    std::unique_ptr<Gameplay::EnemyController> _enemyController;
    std::unique_ptr<Gameplay::EnemySpawner> _enemySpawner;
    engine::Ref<SceneUI> _sceneUI;
};

}  // namespace Game::Scripts::GameControllers
