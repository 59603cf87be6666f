#pragma once
// Every enemy ever made, by kind name. Hands out the oldest hidden enemy of a kind, revived, and
// makes a new one from the kind's template only when all of that kind are in use; it never
// shrinks and never removes an enemy.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/combat/enemy/enemy_base.hpp"

class SceneData;

namespace Game::Scripts::Gameplay {

class EnemyPool : public engine::Object {
  public:
    static constexpr std::string_view kSimple = "EnemySimple";
    static constexpr std::string_view kBomber = "EnemyBomber";
    static constexpr const char* kTypeNotFound = "The specified enemy type was not found.";

    // New enemies are made in the parent node's world.
    EnemyPool(engine::Transform& enemyParent, const SceneData& sceneData);

    // A hidden enemy of the kind, revived, or a new one under `enemyParent` (the top of the
    // scene when none); placed at `spawnPosition` and shown. Throws std::invalid_argument with
    // kTypeNotFound for a kind without a template.
    EnemyBase& GetEnemy(const engine::Transform& spawnPosition, engine::Transform* enemyParent,
                        std::string_view typeEnemy);
    void ReturnToPool(EnemyBase& enemy);
    // Every enemy made so far, of every kind.
    std::size_t Count() const;

  private:
    using EnemySet = std::vector<engine::Ref<EnemyBase>>;

    EnemyBase& CreateEnemy(std::string_view typeCharacters, engine::Transform* enemyParent);
    EnemySet& GetListEnemy(std::string_view typeCharacter);
    void Revive(EnemyBase& enemy) const;

    std::map<std::string, EnemySet, std::less<>> _enemyCollection;
    const SceneData& _sceneData;
    engine::World& _world;
    engine::Ref<engine::Transform> _enemyParent;
    engine::Vec3 _defaultScaleEnemy{1.2f, 1.2f, 1.2f};
};

}  // namespace Game::Scripts::Gameplay
