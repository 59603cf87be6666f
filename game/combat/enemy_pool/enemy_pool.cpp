/*
 * Lends out enemies by kind and keeps every one it makes in that kind's list. The object's active
 * flag is the only record of whether an enemy is in use: GetEnemy takes an inactive one or makes
 * another, and ReturnToPool merely switches it off. Clean-up waits until the enemy is next handed
 * out.
 */
#include "game/combat/enemy_pool/enemy_pool.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "game/combat/enemy_pool/enemy_factories.hpp"

namespace Game::Scripts::Gameplay {

// The scene data is held by reference, so it must outlive the pool.
EnemyPool::EnemyPool(engine::Transform& enemyParent, const SceneData& sceneData)
    : _sceneData(sceneData), _world(enemyParent.world()), _enemyParent(enemyParent) {}

EnemyBase& EnemyPool::GetEnemy(const engine::Transform& spawnPosition,
                               engine::Transform* enemyParent, std::string_view typeEnemy) {
    EnemySet& set = GetListEnemy(typeEnemy);
    EnemyBase* found = nullptr;
    for (const engine::Ref<EnemyBase>& enemy : set) {
        if (!enemy->gameObject().activeSelf()) {
            found = enemy.Get();
            break;
        }
    }
    if (found) {
        Revive(*found);
    } else {
        // Only a new enemy takes enemyParent; a revived one stays under the parent it already has.
        found = &CreateEnemy(typeEnemy, enemyParent);
        set.push_back(*found);
    }
    found->transform().SetPosition(spawnPosition.position());
    found->gameObject().SetActive(true);
    return *found;
}

// New enemies skip this and keep their template's scale and state.
void EnemyPool::Revive(EnemyBase& enemy) const {
    enemy.EnemyHealthText().gameObject().SetActive(true);
    enemy.ModelTransform().SetLocalScale(_defaultScaleEnemy);
    enemy.ModelTransform().gameObject().SetActive(true);
    enemy.EnemyCollider().SetEnabled(true);
    enemy.SetIsAlive(true);
    enemy.ResetValue();
}

EnemyBase& EnemyPool::CreateEnemy(std::string_view typeCharacters, engine::Transform* enemyParent) {
    if (typeCharacters == kSimple)
        return SimpleEnemyFactory().Create(_world, _sceneData, enemyParent);
    if (typeCharacters == kBomber)
        return BomberEnemyFactory().Create(_world, _sceneData, enemyParent);
    throw std::invalid_argument(kTypeNotFound);
}

EnemyPool::EnemySet& EnemyPool::GetListEnemy(std::string_view typeCharacter) {
    auto it = _enemyCollection.find(typeCharacter);
    if (it == _enemyCollection.end())
        it = _enemyCollection.emplace(std::string(typeCharacter), EnemySet{}).first;
    // Map entries do not move when other kinds are added, so GetEnemy can hold this reference
    // across CreateEnemy.
    return it->second;
}

std::size_t EnemyPool::Count() const {
    std::size_t count = 0;
    for (const auto& [kind, set] : _enemyCollection)
        count += set.size();
    return count;
}

void EnemyPool::ReturnToPool(EnemyBase& enemy) {
    enemy.gameObject().SetActive(false);
}

}  // namespace Game::Scripts::Gameplay
