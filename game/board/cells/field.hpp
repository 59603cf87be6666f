#pragma once
// The puzzle grid. Cell (x, y) sits at local (-x × cell size, 0, -y × cell size): columns run
// along the field's -X axis, rows along its -Z axis. A dropped figure becomes one piece per
// covered cell; a full row is released piece by piece, first column first, each piece flying to
// the tower of its column with its power.
#include <optional>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/routines/waits.hpp"
#include "game/board/cells/cell_view.hpp"
#include "game/board/figures/figure_view.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/common/vector2_int.hpp"

namespace Game::Scripts::Gameplay::Cells {

class Field : public engine::Behaviour {
  public:
    using CellGrid = std::vector<std::vector<engine::Ref<CellView>>>;  // by x, then y

    struct Links {
        // Entry i receives the power of column i.
        std::vector<engine::Ref<TowerView>> towerViews;
        engine::Template cell;
        engine::Color freeCellsColor;
        engine::Color busyCellsColor;
        Vector2Int sizeField;
        float cellSize;
    };
    void Link(const Links& links) { _links = links; }

    const CellGrid& Cells() const { return _cells; }
    Vector2Int SizeField() const { return _links.sizeField; }
    bool IsRowFull() const { return _isRowFull; }
    // The cell at a coordinate, or nullptr outside the grid.
    CellView* CellAt(Vector2Int coordinate) const;

    void Awake() override;
    void GenerateField();
    // A fresh grid of the same size; rows still being released stop.
    void RegenerateField();
    // Empties every cell; rows still being released stop, so nothing more reaches a tower.
    void DeactivateField();

    // Whether every block of the figure lands on a free cell inside the grid with this anchor.
    // Reads nothing but the cells' occupancy.
    bool Fits(const CellView& anchor, const Figures::FigureView& figure) const;
    // The placement test: marks the anchor checked and stores the result as its IsAllowed.
    void Check(CellView& anchor, const Figures::FigureView& figure);
    void SetFigureOnField(const CellView& anchor, Figures::FigureView& figure);
    void CheckingRowIsFull();
    void ActivateZone(const CellView& anchor, const Figures::FigureView& figure, bool isOutZone);
    void DeactivateAllZone();
    void ClearCells();

  private:
    Links _links;
    template <class F>
    void ForEachCell(F&& visit) const;
    void RemoveChildren();
    engine::Routine ReleaseRow(int numberRow);
    void Flying(CellView& cell, engine::Ref<TowerView> tower);

    float _waitSecond = 0.4f;
    float _waitSecondInCicle = 0.2f;
    CellGrid _cells;
    std::optional<engine::WaitForSeconds> _wait;
    std::optional<engine::WaitForSeconds> _waitInCicle;
    int _countBusyCells = 0;
    bool _isRowFull = false;
};

template <class F>
void Field::ForEachCell(F&& visit) const {
    for (const auto& column : _cells)
        for (const auto& cell : column)
            if (CellView* c = cell.Get())
                visit(*c);
}

}  // namespace Game::Scripts::Gameplay::Cells
