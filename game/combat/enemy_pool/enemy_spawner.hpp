#pragma once
// Built once for the whole game with the enemy bookkeeping, the pool and the configuration and
// handed to every level; the level places its enemies itself, so it holds them only.
#include "engine/core/ref.hpp"
#include "game/combat/enemy_pool/enemy_controller.hpp"
#include "game/combat/enemy_pool/enemy_pool.hpp"

class SceneData;

namespace Game::Scripts::Gameplay {

class EnemySpawner {
  public:
    EnemySpawner(EnemyController& enemyController, engine::Ref<EnemyPool> enemyPool,
                 const SceneData& sceneData)
        : _enemyController(enemyController), _enemyPool(enemyPool), _sceneData(sceneData) {}

    EnemyController& Controller() const { return _enemyController; }
    engine::Ref<EnemyPool> Pool() const { return _enemyPool; }
    const SceneData& Data() const { return _sceneData; }

  private:
    EnemyController& _enemyController;
    engine::Ref<EnemyPool> _enemyPool;
    const SceneData& _sceneData;
};

}  // namespace Game::Scripts::Gameplay
