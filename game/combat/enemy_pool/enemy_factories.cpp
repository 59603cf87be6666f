/*
 * Makes an enemy object from a template and hands back its EnemyBase component. The two factories
 * differ only in which prefab they take from the scene data; both go through one helper, which
 * ends the process if the made object has no EnemyBase. Callers therefore get a reference and need
 * no null check.
 */
#include "game/combat/enemy_pool/enemy_factories.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "game/config/scene_data.hpp"

namespace Game::Scripts::Gameplay {
namespace {

EnemyBase& Instantiate(engine::World& world, const engine::Template& tpl,
                       engine::Transform* enemyParent) {
    engine::GameObject& go = world.Instantiate(tpl, enemyParent);
    auto* enemy = go.GetComponent<EnemyBase>();
    if (!enemy) {
        // The templates are built by the combat builder; one without an enemy is a build fault.
        std::fprintf(stderr, "fatal: the enemy template \"%s\" makes no enemy\n", tpl.name.c_str());
        std::abort();
    }
    return *enemy;
}

}  // namespace

EnemyBase& SimpleEnemyFactory::Create(engine::World& world, const SceneData& sceneData,
                                      engine::Transform* enemyParent) const {
    // A null enemyParent is passed through as it is.
    return Instantiate(world, sceneData.SimpleEnemyPrefab(), enemyParent);
}

EnemyBase& BomberEnemyFactory::Create(engine::World& world, const SceneData& sceneData,
                                      engine::Transform* enemyParent) const {
    return Instantiate(world, sceneData.BomberEnemyPrefab(), enemyParent);
}

}  // namespace Game::Scripts::Gameplay
