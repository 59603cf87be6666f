#include "game/flow/level.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "game/board/game_raycast.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/enemy_pool/enemy_pool.hpp"
#include "game/combat/enemy_pool/spawn_point.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/combat/tower/upgrade_towers.hpp"
#include "game/common/number_text.hpp"
#include "game/common/saturating.hpp"
#include "game/config/scene_data.hpp"

using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyPool;
using Game::Scripts::Gameplay::SpawnPoint;
using Game::Scripts::Gameplay::TowerView;

namespace {

void ShowLeft(engine::Text& label, int left) {
    label.SetText("LEFT: " + std::to_string(left));
}

}  // namespace

bool Level::Inert() const {
    return gameObject().IsDestroyPending();
}

// The per-level tables have a row for every level number the catalogue hands out; a number
// from elsewhere (a debug level, an edited store) reads the nearest row.
int Level::TableRow(std::size_t rows) const {
    return game::ClampToRange(_numberPlayedLevels, 0, static_cast<int>(rows) - 1);
}

void Level::InitializationLevel(
    SceneData& sceneData, engine::Ref<EnemyPool> enemyPool, const EnemyList& enemies,
    int numberPlayedLevels,
    engine::Ref<Game::Scripts::Gameplay::Tower::UpgradeTowers> upgradeTowers,
    engine::Text& enemyCountUI, const TowerList& towers,
    engine::Ref<Game::Scripts::Gameplay::Cells::Field> field) {
    GameRaycast().NextLevel();
    _allEnemies = enemies;
    // Every enemy the level can field comes from this list: placing them allocates nothing.
    _tempEnemies.reserve(_allEnemies.size());
    _sceneData = &sceneData;
    _upgradeTowers = upgradeTowers;
    _enemyCountUI = enemyCountUI;
    _tempTowers = towers;
    _numberPlayedLevels = game::SaturatingSub(numberPlayedLevels, 1);
    GameRaycast().Field = field;
    _defaultScaleValue = sceneData.HealthScale().at(0);
    const auto& counts = sceneData.NumberEnemiesOnLevel();
    _countEnemiesOnLevel =
        counts.at(static_cast<std::size_t>(TableRow(counts.size()))).NumberEnemies();
    ShowLeft(enemyCountUI, _countEnemiesOnLevel);
    for (const engine::Ref<EnemyBase>& enemy : _allEnemies)
        ClearFromField(*enemy);
    for (const engine::Ref<TowerView>& tower : _tempTowers) {
        // A volley or fight of the level before must not report to this one.
        tower->StopShooting();
        tower->SetTowerPower(_upgradeTowers->TowerPower());
        _sharedLinks.Add(tower->OnAllArrowsEndFlying.Add<&Level::ArrowsEndFly>(this));
        _sharedLinks.Add(tower->OnLoseLevel.Add<&Level::LoseLevel>(this));
        tower->ActiveText();
    }
    _enemyPool = enemyPool;
    SpawnStartEnemies();
}

void Level::ClearFromField(EnemyBase& enemy) {
    engine::tween::KillTweensOf(enemy.transform());
    engine::tween::KillTweensOf(enemy.ModelTransform());
    enemy.DeactivateEnemy();
}

int Level::DrawStartHealth() {
    const auto& rows = _sceneData->Health();
    const auto [lo, hi] = rows.at(static_cast<std::size_t>(TableRow(rows.size())));
    return world().random().Range(lo, game::SaturatingAdd(hi, 1));
}

// What every placed enemy gets: its health, the first stage colour and a place in the level.
void Level::Place(EnemyBase& enemy, int health) {
    enemy.SetStartHealth(health);
    enemy.EnemyMeshRenderer().material().SetColor(engine::Material::kMainColor,
                                                  _sceneData->HealthColor().at(0));
    _tempEnemies.emplace_back(enemy);
    _countSpawnedEnemies = game::SaturatingAdd(_countSpawnedEnemies, 1);
}

void Level::SpawnStartEnemies() {
    for (const engine::Ref<EnemyBase>& enemy : _allEnemies)
        _sharedLinks.Add(enemy->OnDeath.Add<&Level::EnemyDeath>(this));
    engine::Random& random = world().random();
    for (const engine::Ref<SpawnPoint>& point : _links.startSpawnTransforms) {
        EnemyBase* enemy = nullptr;
        if (point->SpawnBomberEnemy()) {
            enemy = &_enemyPool->GetEnemy(point->transform(), nullptr, EnemyPool::kBomber);
        } else if (point->SpawnSimpleEnemy()) {
            enemy = &_enemyPool->GetEnemy(point->transform(), nullptr, EnemyPool::kSimple);
            if (random.Range(0, 2) == 0)
                enemy->EnemyAnimator().SetBool("IsFirstTypeIdle", true);
        }
        if (!enemy)
            continue;
        Place(*enemy, DrawStartHealth());
        enemy->EnemyAnimator().SetFloat(enemy->RandomIdle(), random.Range(0.0f, 1.0f));
    }
}

void Level::Start() {
    _randomSpawnPointArray.assign(_defaultRandomSpawnPointArray.begin(),
                                  _defaultRandomSpawnPointArray.end());
    OnLevelLoaded.Raise();
    _levelProgress = LevelProgress(0, 0, 100);
    _placedLink = GameRaycast().OnSetFigure.Add<&Level::TowersShooting>(this);
}

void Level::OnDestroy() {
    ReleaseLinks();
}

void Level::ReleaseLinks() {
    _sharedLinks.Clear();
}

void Level::EnemyDeath(EnemyBase& enemy) {
    if (Inert())
        return;
    // Every pooled enemy reports its death here, also one this level never placed or has
    // counted already: only a death of an enemy still counted alive is a kill.
    auto it = std::find(_tempEnemies.begin(), _tempEnemies.end(), &enemy);
    if (it == _tempEnemies.end())
        return;
    _tempEnemies.erase(it);
    _countDeathEmemies = game::SaturatingAdd(_countDeathEmemies, 1);
    if (engine::Text* label = _enemyCountUI.Get())
        ShowLeft(*label, game::SaturatingSub(_countEnemiesOnLevel, _countDeathEmemies));
    _levelProgress = LevelProgress(static_cast<float>(_countDeathEmemies), 0,
                                   static_cast<float>(_countEnemiesOnLevel));
    OnProgressUpdated.Raise(_levelProgress);
    if (_countDeathEmemies == _countEnemiesOnLevel)
        WinLevel();
}

void Level::ShowNoEnemyLeft() {
    if (engine::Text* label = _enemyCountUI.Get())
        Game::Scripts::Gameplay::ShowNumber(*label, 0);
}

// A turn cut short by the outcome still counts as played.
void Level::EndTurn() {
    if (!_isTurnRunning)
        return;
    _isTurnRunning = false;
    _turnsCompleted = game::SaturatingAdd(_turnsCompleted, 1);
}

void Level::WinLevel() {
    if (_isWinLevel || _isLoseLevel || Inert())
        return;
    if (_sceneData)
        _sceneData->GetBalanceData().SaveBalance();
    ReleaseLinks();
    _isWinLevel = true;
    GameRaycast().SetIsCanTakeFigure(false);
    EndTurn();
    OnLevelCompleted.Raise();
}

void Level::LoseLevel() {
    if (_isLoseLevel || _isWinLevel || Inert())
        return;  // several towers may report in one turn
    // The tower that just broke is the only broken one: the first break ends the fights.
    for (std::size_t i = 0; i < _tempTowers.size(); ++i)
        if (_fallenTower < 0 && _tempTowers[i]->IsBroken())
            _fallenTower = static_cast<int>(i);
    ReleaseLinks();
    GameRaycast().SetIsCanTakeFigure(false);
    _isLoseLevel = true;
    EndTurn();
    OnLevelLosing.Raise();
}
