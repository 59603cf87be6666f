#include "game/flow/level.hpp"

#include <string>

#include "engine/ui/text.hpp"
#include "game/config/scene_data.hpp"
#include "game/controllers/game_raycast.hpp"

void Level::InitializationLevel(SceneData& sceneData,
                                engine::Ref<Game::Scripts::Gameplay::EnemyPool>,
                                const EnemyList& enemies, int numberPlayedLevels,
                                engine::Ref<Game::Scripts::Gameplay::UpgradeTowers>,
                                engine::Text& enemyCountUI, const TowerList& towers,
                                engine::Ref<Game::Scripts::Gameplay::Cells::Field> field) {
    GameRaycast().NextLevel();
    _allEnemies = enemies;
    _sceneData = &sceneData;
    _enemyCountUI = enemyCountUI;
    _tempTowers = towers;
    _numberPlayedLevels = numberPlayedLevels - 1;
    GameRaycast().Field = field;
    _defaultScaleValue = sceneData.HealthScale().at(0);
    _countEnemiesOnLevel = sceneData.NumberEnemiesOnLevel()
                               .at(static_cast<size_t>(_numberPlayedLevels))
                               .NumberEnemies();
    enemyCountUI.SetText("LEFT: " + std::to_string(_countEnemiesOnLevel));
}

void Level::Start() {
    OnLevelLoaded.Raise();
    _levelProgress = LevelProgress(0, 0, 100);
}

void Level::WinLevel() {
    if (_sceneData)
        _sceneData->GetBalanceData().SaveBalance();
    _isWinLevel = true;
    GameRaycast().SetIsCanTakeFigure(false);
    OnLevelCompleted.Raise();
}

void Level::LoseLevel() {
    if (_isLoseLevel)
        return;  // several towers may report in one turn
    GameRaycast().SetIsCanTakeFigure(false);
    _isLoseLevel = true;
    OnLevelLosing.Raise();
}
