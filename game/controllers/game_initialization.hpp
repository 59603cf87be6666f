#pragma once
// Builds and holds the gameplay objects shared by all levels.
#include <memory>

#include "engine/core/ref.hpp"
#include "game/gameplay/take_figures.hpp"

class SceneData;
class SceneUI;
class PrefabBasedLevelHolder;

namespace Game::Scripts::GameControllers {

class GameInitialization {
  public:
    GameInitialization(SceneData& sceneData, PrefabBasedLevelHolder& world, SceneUI& sceneUI);

    // Adds money and counts the balance label up to it; nothing is saved here.
    void GiveMoney(int amountMoney);

    Gameplay::TakeFigures& TakeFigures() const { return *_takeFigures; }

  private:
    std::unique_ptr<Gameplay::TakeFigures> _takeFigures;
    SceneData& _sceneData;
    engine::Ref<PrefabBasedLevelHolder> _world;
    engine::Ref<SceneUI> _sceneUI;
};

}  // namespace Game::Scripts::GameControllers
