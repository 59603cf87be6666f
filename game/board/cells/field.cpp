/*
 * Builds the grid of cells, answers whether a figure fits, and empties full rows into the towers.
 * A drop first fills cells, then CheckingRowIsFull starts one coroutine for each full row, and
 * that coroutine sends the pieces off one by one through Flying. Occupancy in the cells is the
 * shared state: placement, highlighting and release all read it, and it is cleared when a piece
 * arrives. Awake must have run before a row is released, because it creates the waits.
 */
#include "game/board/cells/field.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/common/tool_provider.hpp"
#include "game/sound/play_sound.hpp"
#include "game/ui/my_vibration.hpp"

namespace Game::Scripts::Gameplay::Cells {
namespace {
// A released piece hops up off its cell and arcs into its tower. Seen by the tilted camera,
// height reads as distance up the road: a higher rise or arc shows the piece flying past the
// towers. The timing is what the towers' power waits for; only the heights are the look.
constexpr float kRiseHeight = 0.6f;
constexpr float kRiseSeconds = 0.15f;
constexpr float kShrinkSeconds = 1;
constexpr float kJumpPower = 1.2f;
constexpr float kJumpSeconds = 0.25f;
}  // namespace

void Field::Awake() {
    RemoveChildren();
    GenerateField();
    _wait.emplace(_waitSecond);
    _waitInCicle.emplace(_waitSecondInCicle);
}

void Field::RemoveChildren() {
    for (engine::Transform* child : transform().children())
        world().Destroy(child->gameObject());
    // Negative sizes are clamped to 0 before the cast, which would otherwise turn -1 into a huge
    // count. The new entries stay empty until GenerateField fills them.
    _cells.assign(static_cast<std::size_t>(std::max(_links.sizeField.x, 0)),
                  std::vector<engine::Ref<CellView>>(
                      static_cast<std::size_t>(std::max(_links.sizeField.y, 0))));
}

void Field::GenerateField() {
    for (int x = 0; x < _links.sizeField.x; ++x) {
        for (int y = 0; y < _links.sizeField.y; ++y) {
            engine::GameObject& go = world().Instantiate(_links.cell, &transform());
            CellView* cell = go.GetComponent<CellView>();
            Common::ToolProvider::With(cell, [&](CellView* c) {
                go.SetName("Cell (" + std::to_string(x) + "," + std::to_string(y) + ")");
                c->Init({x, y}, {-x * _links.cellSize, 0, -y * _links.cellSize});
            });
            _cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cell;
        }
    }
}

void Field::RegenerateField() {
    StopAllCoroutines();
    RemoveChildren();
    GenerateField();
}

void Field::DeactivateField() {
    StopAllCoroutines();
    // Emptying a cell also kills the tweens on its piece, which halts pieces already in flight;
    // stopping the coroutines alone would only hold back the columns still waiting.
    ForEachCell([](CellView& cell) { cell.DeactivateFigureInCell(); });
}

CellView* Field::CellAt(Vector2Int c) const {
    if (c.x < 0 || c.y < 0 || c.x >= _links.sizeField.x || c.y >= _links.sizeField.y)
        return nullptr;
    return _cells[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)].Get();
}

bool Field::Fits(const CellView& anchor, const Figures::FigureView& figure) const {
    for (Vector2Int offset : figure.FigurePositions()) {
        const CellView* target = CellAt(anchor.Coordinate() + offset);
        if (!target || target->IsBusy())
            return false;
    }
    return true;
}

void Field::Check(CellView& anchor, const Figures::FigureView& figure) {
    anchor.SetIsChecked(true);
    anchor.SetIsAllowed(Fits(anchor, figure));
}

void Field::SetFigureOnField(const CellView& anchor, Figures::FigureView& figure) {
    figure.gameObject().SetActive(false);
    for (Vector2Int offset : figure.FigurePositions())
        if (CellView* target = CellAt(anchor.Coordinate() + offset))
            target->ActiveFigureInCell(figure);
}

void Field::CheckingRowIsFull() {
    _isRowFull = false;
    for (int y = 0; y < _links.sizeField.y; ++y) {
        _countBusyCells = 0;
        // Counting stops at the first free cell, so only a full row reaches the width: in a row of
        // 4 with x = 2 free, the count ends at 2.
        for (int x = 0; x < _links.sizeField.x && CellAt({x, y})->IsBusy(); ++x)
            ++_countBusyCells;
        if (_countBusyCells == _links.sizeField.x)
            StartCoroutine(ReleaseRow(y));
    }
}

engine::Routine Field::ReleaseRow(int numberRow) {
    // Set ahead of the first wait, because the drop handler reads IsRowFull straight after
    // CheckingRowIsFull returns.
    _isRowFull = true;
    MyVibration::Haptic(MyHapticTypes::MediumImpact);
    game::PlaySound(*this, game::sounds::kRowRelease);
    co_await *_wait;
    for (int i = 0; i < _links.sizeField.x; ++i) {
        // With waits of 0.4 and 0.2 seconds, column i leaves about 0.4 + 0.2 * (i + 1) seconds
        // after the start: column 0 at 0.6, column 3 at 1.2.
        co_await *_waitInCicle;
        CellView* cell = CellAt({i, numberRow});
        cell->StopParticles();
        // A piece that has already reached its tower (an earlier release of the same row) is
        // not sent again: its power counts once.
        if (cell->IsBusy() && static_cast<std::size_t>(i) < _links.towerViews.size())
            Flying(*cell, _links.towerViews[static_cast<std::size_t>(i)]);
    }
}

// Chains two tweens, a rise and then a jump to wherever the tower stands when the rise ends. The
// cell stays busy until the jump completes, about 0.15 + 0.25 = 0.4 seconds later, and its power
// is handed over at that point. Cell and tower are held as Refs and tested at each stage, as
// either may be gone by then.
void Field::Flying(CellView& cell, engine::Ref<TowerView> tower) {
    engine::Transform& piece = cell.FigureInCell().transform();
    engine::Ref<CellView> target = cell;
    engine::tween::MoveY(piece, piece.position().y + kRiseHeight, kRiseSeconds)
        .OnComplete([target, tower] {
            CellView* c = target.Get();
            TowerView* t = tower.Get();
            if (!c || !t)
                return;
            engine::Transform& p = c->FigureInCell().transform();
            // The shrink takes 1 second but the jump 0.25, so the piece arrives partly shrunk and
            // DeactivateFigureInCell cuts off the rest.
            engine::tween::Scale(p, 0.0f, kShrinkSeconds);
            engine::tween::Jump(p, t->transform().position(), kJumpPower, 1, kJumpSeconds)
                .OnComplete([target, tower] {
                    CellView* landed = target.Get();
                    TowerView* receiver = tower.Get();
                    if (!landed || !receiver)
                        return;
                    MyVibration::Haptic(MyHapticTypes::LightImpact);
                    game::PlaySound(*receiver, game::sounds::kPieceArrives);
                    receiver->AddedPower(landed->CellPower());
                    landed->DeactivateFigureInCell();
                });
        });
}

void Field::ActivateZone(const CellView& anchor, const Figures::FigureView& figure,
                         bool isOutZone) {
    const engine::Color colour = isOutZone ? _links.busyCellsColor : _links.freeCellsColor;
    for (Vector2Int offset : figure.FigurePositions()) {
        CellView* target = CellAt(anchor.Coordinate() + offset);
        // Occupied cells and offsets off the grid are skipped, so a refused figure lights just the
        // free cells it covers: a two-wide figure anchored in the last column lights one cell, in
        // the busy colour.
        if (!target || target->IsBusy())
            continue;
        VIew::FieldBacklight& zone = target->Zone();
        zone.BacklightMeshRenderer().material().SetColor(engine::Material::kMainColor, colour);
        zone.SetShowsBusy(isOutZone);
        zone.gameObject().SetActive(true);
    }
}

void Field::DeactivateAllZone() {
    ForEachCell([](CellView& cell) { cell.Zone().gameObject().SetActive(false); });
}

void Field::ClearCells() {
    // IsAllowed keeps its last value here, so outside the lesson a cell needs a new Check before
    // that value is read.
    ForEachCell([](CellView& cell) { cell.SetIsChecked(false); });
}

}  // namespace Game::Scripts::Gameplay::Cells
