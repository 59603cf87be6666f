#pragma once
// The behaviour at the root of each level object: set up by the level manager, raises its
// loaded event from its own start step and reports the outcome.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/event.hpp"
#include "game/controllers/game_raycast.hpp"
#include "game/flow/level_progress.hpp"

namespace engine {
class Text;
}
namespace Game::Scripts::Gameplay {
class EnemyBase;
class EnemyPool;
class TowerView;
class UpgradeTowers;
namespace Cells {
class Field;
}
}  // namespace Game::Scripts::Gameplay
class SceneData;

class Level : public engine::Behaviour {
  public:
    using EnemyList = std::vector<engine::Ref<Game::Scripts::Gameplay::EnemyBase>>;
    using TowerList = std::vector<engine::Ref<Game::Scripts::Gameplay::TowerView>>;

    engine::Event<> OnLevelLoaded;
    engine::Event<> OnLevelCompleted;
    engine::Event<> OnLevelLosing;
    engine::Event<LevelProgress> OnProgressUpdated;

    struct Links {
        // The level's own input handler, part of the level object.
        engine::Ref<Game::Scripts::GameControllers::GameRaycast> gameRaycast;
    };
    void Link(const Links& links) { _gameRaycast = links.gameRaycast; }
    Game::Scripts::GameControllers::GameRaycast& GameRaycast() const { return *_gameRaycast; }

    bool LevelStarted() const { return _levelStarted; }
    void SetLevelStarted(bool value) { _levelStarted = value; }

    void InitializationLevel(SceneData& sceneData,
                             engine::Ref<Game::Scripts::Gameplay::EnemyPool> enemyPool,
                             const EnemyList& enemies, int numberPlayedLevels,
                             engine::Ref<Game::Scripts::Gameplay::UpgradeTowers> upgradeTowers,
                             engine::Text& enemyCountUI, const TowerList& towers,
                             engine::Ref<Game::Scripts::Gameplay::Cells::Field> field);

    void StartGameProcess() { _levelStarted = true; }
    void WinLevel();
    void LoseLevel();

    void Start() override;

    int NumberPlayedLevels() const { return _numberPlayedLevels; }

  private:
    engine::Ref<Game::Scripts::GameControllers::GameRaycast> _gameRaycast;
    bool _levelStarted = false;
    bool _isLoseLevel = false;
    bool _isWinLevel = false;
    int _numberPlayedLevels = 0;
    int _countEnemiesOnLevel = 0;
    float _defaultScaleValue = 1;
    LevelProgress _levelProgress;
    SceneData* _sceneData = nullptr;
    engine::Ref<engine::Text> _enemyCountUI;
    EnemyList _allEnemies;
    TowerList _tempTowers;
};
