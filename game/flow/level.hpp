#pragma once
// The behaviour at the root of each level object. The level manager sets it up with the shared
// towers, enemies and upgrades; it places the starting enemies, counts kills and reports the
// outcome, and after every placed figure runs a turn of the battle: the towers shoot one after
// another, enemies at a tower fight it, every enemy steps forward, a wave arrives and the next
// figure is offered. Its links to the shared objects last until it is won, lost or destroyed;
// a destroyed level's routines stop at their next resumption.
#include <array>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/events/owned_event.hpp"
#include "engine/routines/waits.hpp"
#include "game/board/game_raycast.hpp"
#include "game/ui/level_progress.hpp"

namespace engine {
class Text;
}
namespace Game::Scripts::Gameplay {
class EnemyBase;
class EnemyPool;
class SpawnPoint;
class TowerView;
namespace Cells {
class Field;
}
namespace Tower {
class UpgradeTowers;
}
}  // namespace Game::Scripts::Gameplay
class SceneData;

class Level : public engine::Behaviour {
  public:
    using EnemyList = std::vector<engine::Ref<Game::Scripts::Gameplay::EnemyBase>>;
    using TowerList = std::vector<engine::Ref<Game::Scripts::Gameplay::TowerView>>;
    using SpawnPointList = std::vector<engine::Ref<Game::Scripts::Gameplay::SpawnPoint>>;

    static constexpr int kDefaultMaxBomber = 1;
    static constexpr int kDefaultPercentSpawnBomber = 10;
    // Waves pick their random slots among the first five base spawn points.
    static constexpr int kRandomSlots = 5;
    // Once this few enemies are left to come, waves use random slots.
    static constexpr int kRandomSpawnRemaining = 4;

    engine::OwnedEvent<Level> OnLevelLoaded;
    engine::OwnedEvent<Level> OnLevelCompleted;
    engine::OwnedEvent<Level> OnLevelLosing;
    // After each kill: (kills, 0, total), so the bar fills as the level is cleared.
    engine::OwnedEvent<Level, LevelProgress> OnProgressUpdated;

    struct Links {
        // The level's own input handler, part of the level object.
        engine::Ref<Game::Scripts::GameControllers::GameRaycast> gameRaycast;
        // Filled once at set-up.
        SpawnPointList startSpawnTransforms{};  // optional
        // Where waves arrive; the loader asks for at least five.
        SpawnPointList baseSpawnTransforms{};                 // optional
        bool isBomberInLevel = false;                         // optional
        int maxBomerInLevel = kDefaultMaxBomber;              // optional
        int percentSpawnBomber = kDefaultPercentSpawnBomber;  // optional
    };
    void Link(const Links& links) { _links = links; }
    Game::Scripts::GameControllers::GameRaycast& GameRaycast() const { return *_links.gameRaycast; }

    bool LevelStarted() const { return _levelStarted; }
    void SetLevelStarted(bool value) { _levelStarted = value; }

    void InitializationLevel(
        SceneData& sceneData, engine::Ref<Game::Scripts::Gameplay::EnemyPool> enemyPool,
        const EnemyList& enemies, int numberPlayedLevels,
        engine::Ref<Game::Scripts::Gameplay::Tower::UpgradeTowers> upgradeTowers,
        engine::Text& enemyCountUI, const TowerList& towers,
        engine::Ref<Game::Scripts::Gameplay::Cells::Field> field);

    void StartGameProcess() { _levelStarted = true; }
    void EnemyDeath(Game::Scripts::Gameplay::EnemyBase& enemy);
    // Each happens once: a level is won or lost, never both.
    void WinLevel();
    void LoseLevel();

    // The battle loop.
    void AddedTowerPower(int addedPower);
    void TowersShooting(bool isRowFull);
    void ArrowsEndFly();
    void MoveEnemies(bool isEnemiesAttack);

    void Start() override;
    void OnDestroy() override;

    int NumberPlayedLevels() const { return _numberPlayedLevels; }
    int CountDeathEmemies() const { return _countDeathEmemies; }
    int CountSpawnedEnemies() const { return _countSpawnedEnemies; }
    int CountEnemiesOnLevel() const { return _countEnemiesOnLevel; }
    int BomberCount() const { return _bomberCount; }
    bool IsWinLevel() const { return _isWinLevel; }
    bool IsLoseLevel() const { return _isLoseLevel; }
    // The column of the tower whose fall lost the level; -1 while none has.
    int FallenTower() const { return _fallenTower; }
    const TowerList& Towers() const { return _tempTowers; }
    // Turns run to their end: the next figure offered, or the level decided.
    int TurnsCompleted() const { return _turnsCompleted; }
    const EnemyList& TempEnemies() const { return _tempEnemies; }
    LevelProgress CurrentProgress() const { return _levelProgress; }

  private:
    Links _links;
    // A level being replaced reacts to nothing, even before it is removed.
    bool Inert() const;
    // Takes the enemy off the road, with any step or shrink it was still playing.
    static void ClearFromField(Game::Scripts::Gameplay::EnemyBase& enemy);
    void SpawnStartEnemies();
    // The level's links to the shared enemies and towers.
    void ReleaseLinks();
    void EndTurn();
    // The counter as the victory check leaves it: a plain 0.
    void ShowNoEnemyLeft();
    int TableRow(std::size_t rows) const;
    int DrawStartHealth();
    void Place(Game::Scripts::Gameplay::EnemyBase& enemy, int health);
    const Game::Scripts::Gameplay::SpawnPoint* NextWaveSpawnPoint(std::size_t i);
    void SpawnWaveEnemy(const Game::Scripts::Gameplay::SpawnPoint& point);

    // The power routine (an upgrade's addition) and the shooting routine (a volley each).
    template <class Arg>
    engine::Routine OneTowerAfterAnother(void (Game::Scripts::Gameplay::TowerView::*act)(Arg),
                                         Arg arg);
    engine::Routine EndOfShooting();
    engine::Routine EnemyTurn(bool isEnemiesAttack);

    EnemyList _tempEnemies;
    TowerList _tempTowers;
    std::array<int, kRandomSlots> _defaultRandomSpawnPointArray{0, 1, 2, 3, 4};
    std::vector<int> _randomSpawnPointArray;
    LevelProgress _levelProgress;
    bool _levelStarted = false;
    EnemyList _allEnemies;
    engine::Ref<Game::Scripts::Gameplay::EnemyPool> _enemyPool;
    SceneData* _sceneData = nullptr;
    engine::Ref<Game::Scripts::Gameplay::Tower::UpgradeTowers> _upgradeTowers;
    engine::Ref<engine::Text> _enemyCountUI;
    bool _isEnemiesAttack = false;
    bool _isLoseLevel = false;
    int _fallenTower = -1;
    bool _isWinLevel = false;
    bool _isEnemyEnded = false;
    bool _isRandomSpawn = false;
    int _bomberCount = 0;
    int _count = 0;
    int _countActiveEnemy = 0;
    int _numberPlayedLevels = 0;
    int _countDeathEmemies = 0;
    int _countSpawnedEnemies = 0;
    int _countEnemiesOnLevel = 0;
    float _defaultScaleValue = 1;
    // A figure's turn is running: towers' reports count only then.
    bool _isTurnRunning = false;
    int _turnsCompleted = 0;

    engine::ScopedConnection _placedLink;  // the level's own input handler
    engine::ConnectionList _sharedLinks;   // enemies' deaths, towers' reports
    engine::WaitForSeconds _towerStep{0.1f};
    engine::WaitForSecondsRealtime _attackPause{0.3f};
    engine::WaitForSecondsRealtime _fightWait{2.0f};
    engine::WaitForSecondsRealtime _victoryCheckWait{0.2f};
    engine::WaitForSecondsRealtime _moveWait{0.5f};
    engine::WaitForSecondsRealtime _stepWait{1.5f};
};
