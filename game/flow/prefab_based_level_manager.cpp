/*
 * Runs the life cycle of levels made from templates: build, set up, play, unload. Start creates
 * the helper objects that later loads use. A load unloads the old level, chooses a template and
 * passes it to SetUpLevel, which instantiates it, feeds it the scene's objects and subscribes the
 * helpers. LevelLoaded attaches the outcome handlers and tells listeners. Links to the level
 * gather in _levelLinks and go through ReleaseLevelLinks, both when it ends and when it is
 * unloaded.
 */
#include "game/flow/prefab_based_level_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "game/board/game_raycast.hpp"
#include "game/common/saturating.hpp"
#include "game/config/scene_data.hpp"
#include "game/config/statistics.hpp"
#include "game/publishing/my_analytics_manager.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/scene_ui.hpp"
#include "game/ui/victory_window.hpp"

using Game::Scripts::GameControllers::GameInitialization;
using Game::Scripts::GameControllers::GameRaycast;
using Game::Scripts::GameControllers::GameSubscribe;
using Game::Scripts::GameControllers::GameUpdatable;
using Game::Scripts::Gameplay::TutorialController;

// Has to run before the first LoadLevel, since SetUpLevel uses _gameInitialization and
// _gameSubscribe without checking them.
void PrefabBasedLevelManager::Start() {
    if (_links.tutorialController)
        _links.tutorialController->CheckedStartTutorial();
    _links.sceneData->SetInitialValues();
    _links.sceneUI->GameWindow().BalanceText().SetText(
        std::to_string(_links.sceneData->GetBalanceData().Balance()));
    _gameInitialization = std::make_unique<GameInitialization>(
        *_links.sceneData, *_links.levelParent, *_links.sceneUI);
    _gameInitialization->Initialization(*this);
    _gameUpdatable = std::make_unique<GameUpdatable>();
    _gameSubscribe = std::make_unique<GameSubscribe>(*_gameInitialization, *_gameUpdatable,
                                                     *_links.sceneUI, *this, *_links.figurePool);
    _gameSubscribe->StartGameSubscribe();
    // Needed before a win can draw a random entry in AdvanceLevelIndex.
    _randomLevelNumber.Init(LevelCount());
    Nimbrel::Scripts::MyAnalyticsManager::SetUniqueLevelsCount(LevelCount());
    Nimbrel::Scripts::MyAnalyticsManager::SetLevelsRandomizer(
        _levelRandomizerAfterAllLevelsCompleted);
}

void PrefabBasedLevelManager::OnDisable() {
    // The object can be disabled before Start has made the helper.
    if (_gameSubscribe)
        _gameSubscribe->UnsubscribeOnDisable();
}

void PrefabBasedLevelManager::Update() {
    _gameUpdatable->Update();
    auto& input = world().Use<engine::InputSystem>();
    if (input.GetKeyDown(engine::Key::K))
        _gameInitialization->GiveMoney(100);
    if (input.GetKeyDown(engine::Key::L))
        _gameInitialization->GiveMoney(10000);
}

Level& PrefabBasedLevelManager::CreateLevel(const engine::Template& level) {
    engine::GameObject& go = world().Instantiate(level, &_links.levelParent->transform());
    go.transform().SetPosition(_links.levelParent->transform().position());
    Level* created = go.GetComponent<Level>();
    if (!created) {
        // The content loader guarantees a Level on every level template.
        engine::Log::Error("Level template '" + level.name + "' has no Level component");
        std::abort();
    }
    _currentLevel = *created;
    // Connected before set-up begins, so the level's loaded event can't slip past; LevelLoaded
    // drops the link on its first call.
    _loadedLink = created->OnLevelLoaded.Add<&PrefabBasedLevelManager::LevelLoaded>(this);
    return *created;
}

void PrefabBasedLevelManager::LoadLevel() {
    // The old level goes first, because CreateLevel overwrites _currentLevel and with it the
    // reference UnloadLevel needs.
    UnloadLevel(false);
    // A saved index beyond a catalogue that got shorter plays its last entry.
    ReadSavedCounters(LevelCount());
    const engine::Template* tpl = _links.prefabsContainer->IsDebug()
                                      ? &_links.prefabsContainer->DebugLevel()
                                      : &Levels()[static_cast<size_t>(_currentLevelIndex)];
    SetUpLevel(*tpl);
}

// Every level is made and set up this way, whichever entry is chosen.
void PrefabBasedLevelManager::SetUpLevel(const engine::Template& tpl) {
    Level& level = CreateLevel(tpl);
    LinkTutorial(level);
    MyButton& play = _links.sceneUI->GameWindow().PlayButton();
    // The button outlives the level, so this link must go with the level's others, or PLAY would
    // stay tied to the old level's GameRaycast.
    _levelLinks.Add(play.OnClick.Add<&GameRaycast::StartGame>(&level.GameRaycast()));
    level.GameRaycast().TakeFigures = _gameInitialization->TakeFigures();
    level.GameRaycast().FigurePool = _links.figurePool;

    int n;
    if (_links.prefabsContainer->IsDebug()) {
        n = _links.prefabsContainer->LevelNumber();
        Statistics::SetPlayerLevelCustom(n);
    } else {
        n = Statistics::PlayerLevelCustomInRange(LevelCount());
        // Brings the number back to the start of the catalogue: with 10 entries, 11 gives n = 1
        // and stores 1, and the next win raises the stored value to 2.
        if (n > LevelCount()) {
            n -= LevelCount();
            Statistics::SetPlayerLevelCustom(1);
        }
    }
    _gameInitialization->UpgradeTowers().PurchasePossibilityCheck(true);
    level.InitializationLevel(*_links.sceneData, _gameInitialization->EnemyPool(), _enemies, n,
                              _gameInitialization->UpgradeTowers(),
                              _links.sceneUI->GameWindow().EnemyCounterUI(), _links.towers,
                              _links.field);
    level.GameRaycast().TutorialController = _links.tutorialController;
    _gameSubscribe->CurrentLevelSubscribe(level);
}

// A developer's choice of entry, played like any other level: the field left by the level
// before is cleared, as the result windows' buttons clear it.
void PrefabBasedLevelManager::LoadLevel(int id) {
    UnloadLevel(false);
    if (_links.field)
        _links.field->DeactivateField();
    // With 10 entries, an id of -3 gives 0 and 42 gives 9; the catalogue must not be empty, as
    // std::clamp needs its lower bound no higher than its upper.
    _currentLevelIndex = std::clamp(id, 0, LevelCount() - 1);
    SetUpLevel(Levels()[static_cast<size_t>(_currentLevelIndex)]);
}

// Winning the player's first level ends the tutorial for good. The link goes with the level's
// others, after this victory's handlers have run.
void PrefabBasedLevelManager::LinkTutorial(Level& level) {
    // The player level rises with the win, so later levels don't get this link, while a replay
    // after a loss does.
    if (_links.tutorialController && Statistics::PlayerLevel() == 1)
        _levelLinks.Add(level.OnLevelCompleted.Add<&TutorialController::CompletedTutorial>(
            _links.tutorialController.Get()));
}

void PrefabBasedLevelManager::UnloadLevel(bool editor) {
    Level* level = _currentLevel.Get();
    if (!level)
        return;
    // After a win or a loss the links are already gone; a restart in mid-level comes here with
    // them live, and they must go before the object does.
    ReleaseLevelLinks();
    if (editor) {
        world().DestroyImmediate(level->gameObject());
    } else {
        world().Destroy(level->gameObject());
    }
}

void PrefabBasedLevelManager::LevelLoaded() {
    Level& level = *_currentLevel;
    _loadedLink.Disconnect();
    _levelLinks.Add(
        level.OnLevelCompleted.Add<&PrefabBasedLevelManager::CurrentLevel_OnLevelCompleted>(this));
    _levelLinks.Add(
        level.OnLevelLosing.Add<&PrefabBasedLevelManager::CurrentLevel_OnLevelLosing>(this));
    // Comes last, so listeners find the outcome handlers attached.
    NotifyOnLevelLoaded();
}

void PrefabBasedLevelManager::ReleaseLevelLinks() {
    if (_gameSubscribe)
        _gameSubscribe->UnsubscribeEndLevel();
    LevelManagerBase::ReleaseLevelLinks();
}

void PrefabBasedLevelManager::IncreaseLevelNumber() {
    // The saturating sum holds the counters at the largest int rather than letting them overflow.
    Statistics::SetPlayerLevel(game::SaturatingAdd(Statistics::PlayerLevel(), 1));
    Statistics::SetPlayerLevelCustom(game::SaturatingAdd(Statistics::PlayerLevelCustom(), 1));
    AdvanceLevelIndex(LevelCount());
}
