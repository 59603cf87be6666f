#pragma once
// The two ways the pool makes an enemy: from the configuration's simple-enemy or bomber
// template, under a parent node or at the top of the scene.
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/combat/enemy/enemy_base.hpp"

class SceneData;

namespace Game::Scripts::Gameplay {

class SimpleEnemyFactory {
  public:
    EnemyBase& Create(engine::World& world, const SceneData& sceneData,
                      engine::Transform* enemyParent) const;
};

class BomberEnemyFactory {
  public:
    EnemyBase& Create(engine::World& world, const SceneData& sceneData,
                      engine::Transform* enemyParent) const;
};

}  // namespace Game::Scripts::Gameplay
