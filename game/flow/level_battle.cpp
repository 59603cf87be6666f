// The level's turn after each placed figure, and the towers' share of a bought upgrade.
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/enemy_pool/enemy_pool.hpp"
#include "game/combat/enemy_pool/spawn_point.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/common/saturating.hpp"
#include "game/config/scene_data.hpp"
#include "game/flow/level.hpp"

using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyPool;
using Game::Scripts::Gameplay::SpawnPoint;
using Game::Scripts::Gameplay::TowerView;

namespace {
constexpr float kGrowSeconds = 0.25f;
constexpr int kBomberDraws = 101;  // a wave slot draws 0 … 100 against the bomber chance
}  // namespace

// Tower k acts 0.1 × k seconds after the first, in list order. A level being replaced stops
// handing out steps at once: the next level's set-up has already given its towers their power
// and stopped their volleys, so a later step would shoot or power up in the new attempt.
template <class Arg>
engine::Routine Level::OneTowerAfterAnother(void (TowerView::*act)(Arg), Arg arg) {
    for (std::size_t i = 0; i < _tempTowers.size(); ++i) {
        if (Inert())
            co_return;
        if (TowerView* tower = _tempTowers[i].Get())
            (tower->*act)(arg);
        co_await _towerStep;
    }
}

void Level::AddedTowerPower(int addedPower) {
    if (!Inert())
        StartCoroutine(OneTowerAfterAnother(&TowerView::AddedPower, addedPower));
}

void Level::TowersShooting(bool isRowFull) {
    if (Inert())
        return;
    _isTurnRunning = true;
    StartCoroutine(OneTowerAfterAnother(&TowerView::TowerShoot, isRowFull));
}

void Level::ArrowsEndFly() {
    // Only the volleys of this level's own turn count.
    if (Inert() || !_isTurnRunning)
        return;
    _count = game::SaturatingAdd(_count, 1);
    if (_count != static_cast<int>(_tempTowers.size()))
        return;
    // Real-time steps: they go on while the level object lives, whatever else is switched off.
    world().routines().Start(EndOfShooting(), Id(), true);
}

engine::Routine Level::EndOfShooting() {
    co_await _attackPause;
    if (Inert())
        co_return;
    for (const engine::Ref<TowerView>& tower : _tempTowers) {
        if (tower && tower->Enemy()) {
            tower->Attack();
            _isEnemiesAttack = true;
        }
    }
    co_await _attackPause;
    if (Inert())
        co_return;
    MoveEnemies(_isEnemiesAttack);
    _isEnemiesAttack = false;
    _count = 0;
}

void Level::MoveEnemies(bool isEnemiesAttack) {
    world().routines().Start(EnemyTurn(isEnemiesAttack), Id(), true);
}

engine::Routine Level::EnemyTurn(bool isEnemiesAttack) {
    if (isEnemiesAttack) {
        co_await _fightWait;
        if (Inert())
            co_return;
    }
    if (_isLoseLevel)
        co_return;
    if (_countSpawnedEnemies >= _countEnemiesOnLevel)
        _isEnemyEnded = true;
    if (_isEnemyEnded) {
        co_await _victoryCheckWait;
        if (Inert())
            co_return;
        for (const engine::Ref<EnemyBase>& enemy : _tempEnemies)
            if (enemy->IsAlive())
                ++_countActiveEnemy;
        if (_countActiveEnemy == 0 && !_isWinLevel) {
            ShowNoEnemyLeft();
            WinLevel();
        }
        _countActiveEnemy = 0;
    }
    co_await _moveWait;
    if (Inert())
        co_return;
    const engine::Application& app = world().application();
    if (app.isPlaying())
        for (std::size_t i = 0; i < _tempEnemies.size(); ++i)
            _tempEnemies[i]->Moving();
    if (!_tempEnemies.empty()) {
        co_await _stepWait;
        if (Inert())
            co_return;
    }
    if (!app.isPlaying() || _isWinLevel || _isLoseLevel)
        co_return;
    if (game::SaturatingSub(_countEnemiesOnLevel, _countSpawnedEnemies) <= kRandomSpawnRemaining) {
        _randomSpawnPointArray.assign(_defaultRandomSpawnPointArray.begin(),
                                      _defaultRandomSpawnPointArray.end());
        _isRandomSpawn = true;
    }
    for (std::size_t i = 0; i < _links.baseSpawnTransforms.size(); ++i) {
        if (_countSpawnedEnemies >= _countEnemiesOnLevel)
            break;
        const SpawnPoint* point = NextWaveSpawnPoint(i);
        if (!point)
            break;
        SpawnWaveEnemy(*point);
    }
    GameRaycast().ShowSpawnFigure();
    GameRaycast().SetIsCanTakeFigure(true);
    EndTurn();
}

// Entry i in order, or once random a free slot among the first five, never twice in a wave.
const SpawnPoint* Level::NextWaveSpawnPoint(std::size_t i) {
    if (!_isRandomSpawn)
        return _links.baseSpawnTransforms[i].Get();
    // Slots past the base points a level has are never drawn.
    std::erase_if(_randomSpawnPointArray, [this](int slot) {
        return slot >= static_cast<int>(_links.baseSpawnTransforms.size());
    });
    if (_randomSpawnPointArray.empty())
        return nullptr;
    const int k = world().random().Range(0, static_cast<int>(_randomSpawnPointArray.size()));
    const auto at = _randomSpawnPointArray.begin() + k;
    const int slot = *at;
    _randomSpawnPointArray.erase(at);
    return _links.baseSpawnTransforms[static_cast<std::size_t>(slot)].Get();
}

void Level::SpawnWaveEnemy(const SpawnPoint& point) {
    engine::Random& random = world().random();
    bool bomber = false;
    if (_links.isBomberInLevel && _bomberCount < _links.maxBomerInLevel &&
        random.Range(0, kBomberDraws) < _links.percentSpawnBomber) {
        bomber = true;
        ++_bomberCount;
    }
    EnemyBase& enemy = _enemyPool->GetEnemy(point.transform(), nullptr,
                                            bomber ? EnemyPool::kBomber : EnemyPool::kSimple);
    if (!bomber && random.Range(0, 2) == 0)
        enemy.EnemyAnimator().SetBool("IsFirstTypeIdle", true);
    const int health = DrawStartHealth();
    Place(enemy, bomber ? game::SaturatingAdd(health, health) : health);
    enemy.ModelTransform().SetLocalScale(0.0f);
    engine::tween::Scale(enemy.ModelTransform(), _defaultScaleValue, kGrowSeconds);
    enemy.EnemyAnimator().SetFloat(enemy.RandomIdle(), random.Range(0.0f, 1.0f));
}
