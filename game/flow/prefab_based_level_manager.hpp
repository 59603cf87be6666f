#pragma once
// Creates each level from the catalogue, sets it up with the shared gameplay objects, listens for
// its outcome and advances the saved level counters.
#include <memory>

#include "engine/events/connection_list.hpp"
#include "game/board/cells/field.hpp"
#include "game/board/figures/figure_pool.hpp"
#include "game/board/tutorial/tutorial_controller.hpp"
#include "game/flow/game_initialization.hpp"
#include "game/flow/game_subscribe.hpp"
#include "game/flow/game_updatable.hpp"
#include "game/flow/level_manager_base.hpp"
#include "game/flow/prefab_based_level_holder.hpp"
#include "game/flow/prefabs_container.hpp"

class SceneData;
class SceneUI;

class PrefabBasedLevelManager : public LevelManagerBase {
  public:
    struct Links {
        engine::Ref<PrefabBasedLevelHolder> levelParent;
        const PrefabsContainer* prefabsContainer;
        engine::Ref<SceneUI> sceneUI;
        SceneData* sceneData;
        bool levelRandomizerAfterAllLevelsCompleted;
        Level::TowerList towers{};                                                      // optional
        engine::Ref<Game::Scripts::Gameplay::Figures::FigurePool> figurePool{};         // optional
        engine::Ref<Game::Scripts::Gameplay::Cells::Field> field{};                     // optional
        engine::Ref<Game::Scripts::Gameplay::TutorialController> tutorialController{};  // optional
    };
    void Link(const Links& links) {
        _links = links;
        // The flag is the base manager's, which both kinds of manager read.
        _levelRandomizerAfterAllLevelsCompleted = links.levelRandomizerAfterAllLevelsCompleted;
    }

    bool HasBoard() const { return _links.field && _links.figurePool; }
    Game::Scripts::Gameplay::Cells::Field& Field() const { return *_links.field; }
    Game::Scripts::Gameplay::Figures::FigurePool& FigurePool() const { return *_links.figurePool; }
    const Level::TowerList& Towers() const { return _links.towers; }
    // The pooled enemies, filled once at start: the simple ones, then the bombers.
    Level::EnemyList& Enemies() { return _enemies; }
    const Level::EnemyList& Enemies() const { return _enemies; }
    // The shared gameplay objects are made in Start.
    bool HasGameplay() const { return _gameInitialization != nullptr; }
    Game::Scripts::GameControllers::GameInitialization& Gameplay() const {
        return *_gameInitialization;
    }

    const std::vector<engine::Template>& Levels() const {
        return _links.prefabsContainer->Levels();
    }

    void LoadLevel() override;
    void LoadLevel(int id) override;
    void UnloadLevel(bool editor) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

  protected:
    void IncreaseLevelNumber() override;
    void ReleaseLevelLinks() override;

  private:
    Links _links;
    int LevelCount() const { return static_cast<int>(Levels().size()); }
    Level& CreateLevel(const engine::Template& level);
    void LevelLoaded();
    void SetUpLevel(const engine::Template& level);
    void LinkTutorial(Level& level);

    Level::EnemyList _enemies;
    std::unique_ptr<Game::Scripts::GameControllers::GameInitialization> _gameInitialization;
    std::unique_ptr<Game::Scripts::GameControllers::GameUpdatable> _gameUpdatable;
    std::unique_ptr<Game::Scripts::GameControllers::GameSubscribe> _gameSubscribe;
    engine::ScopedConnection _loadedLink;  // until the current level reports it has loaded
};
