/*
 * Connects buttons and enemy deaths to the shared objects, and bought tower power to the current
 * level. The start links sit in one list that UnsubscribeOnDisable clears, while the level's link
 * has its own member and can be dropped alone. GameInitialization::Initialization must run first,
 * since the upgrades and the enemy list are read here.
 */
#include "game/flow/game_subscribe.hpp"

#include "game/board/cells/field.hpp"
#include "game/board/figures/figure_pool.hpp"
#include "game/flow/game_initialization.hpp"
#include "game/flow/game_updatable.hpp"
#include "game/flow/level.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/scene_ui.hpp"
#include "game/ui/victory_window.hpp"

namespace Game::Scripts::GameControllers {

using Gameplay::Cells::Field;
using Gameplay::Figures::FigurePool;
using Gameplay::Tower::UpgradeTowers;

void GameSubscribe::StartGameSubscribe() {
    UI::GameWindow& window = _sceneUI.GameWindow();
    UpgradeTowers& upgrades = _gameInitialization.UpgradeTowers();
    _startLinks.Add(window.PlayButton().OnClick.Add<&GameUpdatable::GameStarted>(&_gameUpdatable));
    _startLinks.Add(
        window.UpgradeTowerPowerButton().OnClick.Add<&UpgradeTowers::UpgradeTower>(&upgrades));
    _startLinks.Add(
        window.UpgradeMoneyButton().OnClick.Add<&UpgradeTowers::UpgradeMoneyForEnemies>(&upgrades));
    // Covers the enemies listed at this moment; one added to the list later would not be linked to
    // the upgrades.
    for (const engine::Ref<Gameplay::EnemyBase>& enemy : _levelManager.Enemies())
        _startLinks.Add(enemy->OnDeath.Add<&UpgradeTowers::TempZatemPomeniat>(&upgrades));
    Field& field = _levelManager.Field();
    _startLinks.Add(
        _sceneUI.LosingWindow().RestartButton().OnClick.Add<&Field::DeactivateField>(&field));
    _startLinks.Add(
        _sceneUI.VictoryWindow().ContinueButton().OnClick.Add<&Field::DeactivateField>(&field));
    // Goes through a check instead of straight to the field, unlike the result windows' buttons.
    _startLinks.Add(window.RestartButton().OnClick.Add<&GameSubscribe::ClearFieldForRestart>(this));
    // Added after GameStarted on the same button, so the game already counts as started when the
    // figure is fetched. The cast picks the overload of GetFigure that takes no arguments.
    _startLinks.Add(window.PlayButton()
                        .OnClick.Add<static_cast<void (FigurePool::*)()>(&FigurePool::GetFigure)>(
                            &_figurePool));
}

// The in-game restart takes only once play has been pressed; then, as on the result windows'
// buttons, the attempt's pieces and the rows still flying to their towers go first.
void GameSubscribe::ClearFieldForRestart() {
    // Looked up at each press, so one link serves whichever level is current, and a press with no
    // level does nothing.
    Level* level = _levelManager.CurrentLevel();
    if (level && level->LevelStarted())
        _levelManager.Field().DeactivateField();
}

void GameSubscribe::CurrentLevelSubscribe(Level& currentLevel) {
    _levelLink = _gameInitialization.UpgradeTowers().OnUpgradeTower.Add<&Level::AddedTowerPower>(
        &currentLevel);
}

}  // namespace Game::Scripts::GameControllers
