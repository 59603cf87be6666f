/*
 * Builds the shared gameplay objects in two stages. The constructor makes the figure taker and the
 * enemy pool; Initialization adds the upgrades, the enemy controller and the spawner, then fills
 * the manager's enemy list. The accessors for the second group dereference null until
 * Initialization has run.
 */
#include "game/flow/game_initialization.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "game/combat/enemy_pool/enemy_parent.hpp"
#include "game/common/saturating.hpp"
#include "game/config/scene_data.hpp"
#include "game/flow/prefab_based_level_holder.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/scene_ui.hpp"

namespace Game::Scripts::GameControllers {

GameInitialization::GameInitialization(SceneData& sceneData, PrefabBasedLevelHolder& world,
                                       SceneUI& sceneUI)
    : _takeFigures(std::make_unique<Gameplay::TakeFigures>()),
      _enemyPool(std::make_unique<Gameplay::EnemyPool>(world.EnemyParent()->EnemySimpleTransform(),
                                                       sceneData)),
      _sceneData(sceneData),
      _world(world),
      _sceneUI(sceneUI) {}

void GameInitialization::Initialization(PrefabBasedLevelManager& manager) {
    _upgradeTowers = std::make_unique<Gameplay::Tower::UpgradeTowers>(_sceneData, *_sceneUI);
    _enemyController = std::make_unique<Gameplay::EnemyController>(_sceneUI->GameWindow());
    // The spawner is built from the controller and the pool, so it comes after both; being
    // declared after them, it is also destroyed before them.
    _enemySpawner =
        std::make_unique<Gameplay::EnemySpawner>(*_enemyController, *_enemyPool, _sceneData);
    const Gameplay::EnemyParent& parents = *_world->EnemyParent();
    MakeEnemies(manager, parents.EnemySimpleTransform(), Gameplay::EnemyPool::kSimple,
                kSimpleEnemies);
    MakeEnemies(manager, parents.EnemyBomberTrasform(), Gameplay::EnemyPool::kBomber,
                kBomberEnemies);
    // Hiding waits until both kinds are made, so no enemy is switched off here while the pool is
    // still being asked for more.
    for (const engine::Ref<Gameplay::EnemyBase>& enemy : manager.Enemies())
        enemy->gameObject().SetActive(false);
}

void GameInitialization::MakeEnemies(PrefabBasedLevelManager& manager, engine::Transform& parent,
                                     std::string_view type, int count) {
    // New enemies start at the first health stage's scale; at() throws if that table is empty.
    const float scale = _sceneData.HealthScale().at(0);
    for (int i = 0; i < count; ++i) {
        Gameplay::EnemyBase& enemy = _enemyPool->GetEnemy(parent, &parent, type);
        // Numbering restarts for each type: simple enemies run from 0 to 39, bombers from 0 to 19.
        enemy.gameObject().SetName(std::string(type) + " (" + std::to_string(i) + ")");
        enemy.SetHealthColor(&_sceneData.HealthColor());
        enemy.SetScaleModel(&_sceneData.HealthScale());
        enemy.ModelTransform().SetLocalScale(scale);
        manager.Enemies().emplace_back(enemy);
    }
}

void GameInitialization::GiveMoney(int amountMoney) {
    BalanceData& balance = _sceneData.GetBalanceData();
    // Taken before the change, as the label needs its starting value: adding 50 to 100 stores 150
    // and passes 100.
    int previous = balance.Balance();
    balance.Balance(game::SaturatingAdd(previous, amountMoney));
    balance.ChangesBalance(_sceneUI->GameWindow().BalanceText(), previous);
}

}  // namespace Game::Scripts::GameControllers
