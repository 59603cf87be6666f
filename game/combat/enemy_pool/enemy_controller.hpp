#pragma once
// Enemy bookkeeping built once for the whole game and handed to every level. The level keeps its
// own list and counters, so nothing reads these yet; they stay as the level's shared view.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/combat/enemy/enemy_base.hpp"

namespace UI {
class GameWindow;
}

namespace Game::Scripts::Gameplay {

class EnemyController {
  public:
    explicit EnemyController(engine::Ref<UI::GameWindow> gameWindow) : _gameWindow(gameWindow) {}

    std::vector<engine::Ref<EnemyBase>>& ActiveEnemies() { return _activeEnemies; }
    int CountDeathEmemies() const { return _countDeathEmemies; }
    void SetCountDeathEmemies(int value) { _countDeathEmemies = value; }
    int CountSpawnedEnemies() const { return _countSpawnedEnemies; }
    void SetCountSpawnedEnemies(int value) { _countSpawnedEnemies = value; }
    int CountEnemiesOnLevel() const { return _countEnemiesOnLevel; }
    void SetCountEnemiesOnLevel(int value) { _countEnemiesOnLevel = value; }

  private:
    engine::Ref<UI::GameWindow> _gameWindow;
    std::vector<engine::Ref<EnemyBase>> _activeEnemies;
    int _countDeathEmemies = 0;
    int _countSpawnedEnemies = 0;
    int _countEnemiesOnLevel = 0;
};

}  // namespace Game::Scripts::Gameplay
