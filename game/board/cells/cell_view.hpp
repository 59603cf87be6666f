#pragma once
// One cell of the field: its collider takes the drop, its highlight shows where a dragged figure
// would land, and its one-block piece shows the power of the figure that covered it.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/fx/particle_effect.hpp"
#include "game/board/cells/field_backlight.hpp"
#include "game/board/figures/figure_view.hpp"
#include "game/common/vector2_int.hpp"

namespace Game::Scripts::Gameplay::Cells {

class CellView : public engine::Behaviour {
  public:
    struct Links {
        std::vector<engine::Ref<engine::ParticleEffect>> poofParticles;
        engine::Ref<Figures::FigureView> figureInCell;
        engine::Ref<VIew::FieldBacklight> zone;
        engine::Color freeCellsColor;
    };
    void Link(const Links& links) { _links = links; }

    Figures::FigureView& FigureInCell() const { return *_links.figureInCell; }
    VIew::FieldBacklight& Zone() const { return *_links.zone; }
    Vector2Int Coordinate() const { return _coordinate; }
    engine::Color FreeCellsColor() const { return _links.freeCellsColor; }

    int CellPower() const { return _cellPower; }
    void SetCellPower(int value) { _cellPower = value; }
    bool IsBusy() const { return _isBusy; }
    void SetIsBusy(bool value) { _isBusy = value; }
    bool IsChecked() const { return _isChecked; }
    void SetIsChecked(bool value) { _isChecked = value; }
    bool IsAllowed() const { return _isAllowed; }
    void SetIsAllowed(bool value) { _isAllowed = value; }

    void Init(Vector2Int coordinate, engine::Vec3 position);
    // Lands the piece from above with the figure's power on its label.
    void ActiveFigureInCell(int powerFigure);
    void FigureInPosition();
    void DeactivateFigureInCell();
    void StopParticles();

  private:
    Links _links;
    engine::Vec3 _figurePosition;
    engine::Vec3 _figureScale{0.75f, 0.75f, 0.75f};
    int _cellPower = 1;
    float _heightFigurePosition = 1.57f;
    bool _isBusy = false;
    bool _isChecked = false;
    bool _isAllowed = false;
    Vector2Int _coordinate;
};

}  // namespace Game::Scripts::Gameplay::Cells
