#include "game/flow/prefab_based_level_manager.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "game/config/scene_data.hpp"
#include "game/controllers/game_raycast.hpp"
#include "game/flow/scene_ui.hpp"
#include "game/flow/statistics.hpp"
#include "game/publishing/my_analytics_manager.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/victory_window.hpp"

using Game::Scripts::GameControllers::GameInitialization;
using Game::Scripts::GameControllers::GameRaycast;
using Game::Scripts::Gameplay::Cells::Field;
using Game::Scripts::Gameplay::Figures::FigurePool;

void PrefabBasedLevelManager::Start() {
    _sceneData->SetInitialValues();
    _sceneUI->GameWindow().BalanceText().SetText(
        std::to_string(_sceneData->GetBalanceData().Balance()));
    _gameInitialization =
        std::make_unique<GameInitialization>(*_sceneData, *_levelParent, *_sceneUI);
    SubscribeBoard();
    _randomLevelNumber.Init(LevelCount());
    Nimbrel::Scripts::MyAnalyticsManager::SetTotalUniqueLevels(LevelCount());
    Nimbrel::Scripts::MyAnalyticsManager::SetLevelRandomizer(
        _levelRandomizerAfterAllLevelsCompleted);
}

// Before the main controller's own handlers on the same buttons: the field is cleared before a
// new level loads, and the opening figure shows before the level starts.
void PrefabBasedLevelManager::SubscribeBoard() {
    _sceneUI->LosingWindow().RestartButton().OnClick.Add<&Field::DeactivateField>(_field.Get());
    _sceneUI->VictoryWindow().ContinueButton().OnClick.Add<&Field::DeactivateField>(_field.Get());
    _sceneUI->GameWindow()
        .PlayButton()
        .OnClick.Add<static_cast<void (FigurePool::*)()>(&FigurePool::GetFigure)>(
            _figurePool.Get());
}

void PrefabBasedLevelManager::Update() {
    auto& input = world().Use<engine::InputSystem>();
    if (input.GetKeyDown(engine::Key::K))
        _gameInitialization->GiveMoney(100);
    if (input.GetKeyDown(engine::Key::L))
        _gameInitialization->GiveMoney(10000);
}

Level& PrefabBasedLevelManager::CreateLevel(const engine::Template& level) {
    engine::GameObject& go = world().Instantiate(level, &_levelParent->transform());
    go.transform().SetPosition(_levelParent->transform().position());
    Level* created = go.GetComponent<Level>();
    if (!created) {
        // The content loader guarantees a Level on every level template.
        engine::Log::Error("Level template '" + level.name + "' has no Level component");
        std::abort();
    }
    _currentLevel = *created;
    created->OnLevelLoaded.Add<&PrefabBasedLevelManager::LevelLoaded>(this);
    return *created;
}

void PrefabBasedLevelManager::LoadLevel() {
    UnloadLevel(false);
    _currentLevelIndex = Statistics::CurrentLevelIndex();
    const engine::Template* tpl;
    if (_prefabsContainer->IsDebug()) {
        tpl = &_prefabsContainer->DebugLevel();
    } else {
        // A saved index beyond a catalogue that got shorter plays its last entry.
        if (_currentLevelIndex >= LevelCount())
            _currentLevelIndex = LevelCount() - 1;
        tpl = &Levels()[static_cast<size_t>(_currentLevelIndex)];
    }
    Level& level = CreateLevel(*tpl);
    MyButton& play = _sceneUI->GameWindow().PlayButton();
    play.OnClick.Add<&GameRaycast::StartGame>(&level.GameRaycast());
    level.GameRaycast().TakeFigures = _gameInitialization->TakeFigures();
    level.GameRaycast().FigurePool = _figurePool;

    int n;
    if (_prefabsContainer->IsDebug()) {
        n = _prefabsContainer->LevelNumber();
        Statistics::SetPlayerLevelCustom(n);
    } else {
        n = Statistics::PlayerLevelCustom();
        if (n > LevelCount()) {
            n -= LevelCount();
            Statistics::SetPlayerLevelCustom(1);
        }
    }
    level.InitializationLevel(*_sceneData, {}, _enemies, n, {},
                              _sceneUI->GameWindow().EnemyCounterUI(), _towers, _field);
    level.GameRaycast().TutorialController = _tutorialController;
}

void PrefabBasedLevelManager::LoadLevel(int id) {
    UnloadLevel(false);
    CreateLevel(Levels().at(static_cast<size_t>(id)));
}

void PrefabBasedLevelManager::ReleaseLevelLinks(Level& level) {
    level.OnLevelCompleted.Remove<&PrefabBasedLevelManager::CurrentLevel_OnLevelCompleted>(this);
    level.OnLevelLosing.Remove<&PrefabBasedLevelManager::CurrentLevel_OnLevelLosing>(this);
    _sceneUI->GameWindow().PlayButton().OnClick.Remove<&GameRaycast::StartGame>(
        &level.GameRaycast());
}

void PrefabBasedLevelManager::UnloadLevel(bool editor) {
    Level* level = _currentLevel.Get();
    if (!level)
        return;
    ReleaseLevelLinks(*level);
    if (editor) {
        world().DestroyImmediate(level->gameObject());
    } else {
        world().Destroy(level->gameObject());
    }
}

void PrefabBasedLevelManager::LevelLoaded() {
    Level& level = *_currentLevel;
    level.OnLevelLoaded.Remove<&PrefabBasedLevelManager::LevelLoaded>(this);
    level.OnLevelCompleted.Add<&PrefabBasedLevelManager::CurrentLevel_OnLevelCompleted>(this);
    level.OnLevelLosing.Add<&PrefabBasedLevelManager::CurrentLevel_OnLevelLosing>(this);
    NotifyOnLevelLoaded();
}

void PrefabBasedLevelManager::CurrentLevel_OnLevelCompleted() {
    ReleaseLevelLinks(*_currentLevel);
    IncreaseLevelNumber();
    NotifyOnLevelCompleted();
}

void PrefabBasedLevelManager::CurrentLevel_OnLevelLosing() {
    ReleaseLevelLinks(*_currentLevel);
    NotifyOnLevelNotPassed();
}

void PrefabBasedLevelManager::IncreaseLevelNumber() {
    Statistics::SetPlayerLevel(Statistics::PlayerLevel() + 1);
    Statistics::SetPlayerLevelCustom(Statistics::PlayerLevelCustom() + 1);
    AdvanceLevelIndex(LevelCount());
}
