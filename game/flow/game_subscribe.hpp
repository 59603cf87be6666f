#pragma once
// Every link between the shared gameplay objects and the scene's buttons, made once at start
// before the main controller's own (so these handlers run first on each button, and a kill is
// paid before a level counts it), and the one link the current level gets: bought tower power.
#include "engine/events/connection.hpp"
#include "engine/events/connection_list.hpp"

class Level;
class PrefabBasedLevelManager;
class SceneUI;
namespace Game::Scripts::Gameplay::Figures {
class FigurePool;
}

namespace Game::Scripts::GameControllers {

class GameInitialization;
class GameUpdatable;

class GameSubscribe {
  public:
    GameSubscribe(GameInitialization& gameInitialization, GameUpdatable& gameUpdatable,
                  SceneUI& sceneUI, PrefabBasedLevelManager& levelManager,
                  Gameplay::Figures::FigurePool& figurePool)
        : _gameInitialization(gameInitialization),
          _gameUpdatable(gameUpdatable),
          _sceneUI(sceneUI),
          _levelManager(levelManager),
          _figurePool(figurePool) {}

    void StartGameSubscribe();
    void UnsubscribeOnDisable() { _startLinks.Clear(); }
    void CurrentLevelSubscribe(Level& currentLevel);
    void UnsubscribeEndLevel() { _levelLink.Disconnect(); }
    void ClearFieldForRestart();

  private:
    GameInitialization& _gameInitialization;
    GameUpdatable& _gameUpdatable;
    SceneUI& _sceneUI;
    PrefabBasedLevelManager& _levelManager;
    Gameplay::Figures::FigurePool& _figurePool;
    engine::ConnectionList _startLinks;
    engine::ScopedConnection _levelLink;
};

}  // namespace Game::Scripts::GameControllers
