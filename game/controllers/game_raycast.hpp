#pragma once
// The level's own figure input. The level manager fills its links at each load and connects
// StartGame to the play button; StartGame opens input.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace Game::Scripts::Gameplay {
class TakeFigures;
class FigurePool;
class TutorialController;
class Field;
}  // namespace Game::Scripts::Gameplay

namespace Game::Scripts::GameControllers {

class GameRaycast : public engine::Behaviour {
  public:
    void StartGame() { _isCanTakeFigure = true; }

    bool IsCanTakeFigure() const { return _isCanTakeFigure; }
    void SetIsCanTakeFigure(bool value) { _isCanTakeFigure = value; }

    engine::Ref<Gameplay::TakeFigures> TakeFigures;
    engine::Ref<Gameplay::FigurePool> FigurePool;
    engine::Ref<Gameplay::TutorialController> TutorialController;
    engine::Ref<Gameplay::Field> Field;

  private:
    bool _isCanTakeFigure = false;
};

}  // namespace Game::Scripts::GameControllers
