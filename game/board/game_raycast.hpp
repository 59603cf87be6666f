#pragma once
// The level's figure input. While input is open it reads the touches every frame: a touch that
// begins on the offered figure picks it up, moving drags it over the field with a highlight of
// the cells it would cover, and lifting the finger drops it on the cell below or sends it back.
// The level manager fills the links at each load and connects StartGame to the play button.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/owned_event.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/render/camera.hpp"
#include "game/common/layers.hpp"

namespace Game::Scripts::Gameplay {
class TakeFigures;
class TutorialController;
namespace Cells {
class CellView;
class Field;
}  // namespace Cells
namespace Figures {
class FigurePool;
class FigureView;
}  // namespace Figures
}  // namespace Game::Scripts::Gameplay

namespace Game::Scripts::GameControllers {

class GameRaycast : public engine::Behaviour {
  public:
    static constexpr float kRayLength = 100;

    // Raised after every successful drop with whether a row is being released.
    engine::OwnedEvent<GameRaycast, bool> OnSetFigure;

    // Authored.
    engine::LayerMask _figureMask = engine::LayerMask::Layer(game::kFigureLayer);
    engine::LayerMask _cellsMask = engine::LayerMask::Layer(game::kCellsLayer);

    void StartGame() { _isCanTakeFigure = true; }
    void NextLevel();
    void GetNewFigure();
    // Shows the figure prepared at the last drop; the supply draws again if none fitted then.
    void ShowSpawnFigure();

    engine::Ref<Gameplay::Figures::FigureView> SpawnFigure() const { return _spawnFigure; }
    bool IsCanTakeFigure() const { return _isCanTakeFigure; }
    void SetIsCanTakeFigure(bool value) { _isCanTakeFigure = value; }
    engine::Ref<Gameplay::Cells::Field> Field;
    engine::Ref<Gameplay::TutorialController> TutorialController;
    engine::Ref<Gameplay::TakeFigures> TakeFigures;
    engine::Ref<Gameplay::Figures::FigurePool> FigurePool;

    void Start() override;
    void Update() override;

  private:
    bool CastFrom(engine::Vec2 screenPoint, engine::LayerMask mask, engine::RaycastHit& hit) const;
    bool LessonRuns() const;
    void Press(const engine::RaycastHit& hit);
    void Drop(const engine::RaycastHit& hit);
    void ReturnFigure();
    void Hover(const engine::RaycastHit& hit);
    // False when the frame's remaining touches are to be left alone.
    bool Move();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<Gameplay::Figures::FigureView> _currentFigure;
    engine::Ref<Gameplay::Figures::FigureView> _spawnFigure;
    engine::Ref<Gameplay::Cells::CellView> _currentCell;
    bool _isCanTakeFigure = false;
    bool _isActivateZoneParticle = false;
};

}  // namespace Game::Scripts::GameControllers
