/*
 * Holds the state of one cell and moves its piece. Init fixes where the cell lies and where
 * landings begin, ActiveFigureInCell marks the cell busy and drops the piece in, the end of that
 * fall sets off the puffs, and DeactivateFigureInCell empties the cell for its next use.
 */
#include "game/board/cells/cell_view.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace Game::Scripts::Gameplay::Cells {
namespace {
// Every landing starts this high above the ground.
constexpr float kLandingStartHeight = 3.5f;
constexpr float kLandingSeconds = 0.2f;
}  // namespace

void CellView::Init(Vector2Int coordinate, engine::Vec3 position) {
    _coordinate = coordinate;
    transform().SetLocalPosition(position);
    // Read after the cell is placed, because the piece is its child and moves with it; only x and
    // z are kept.
    engine::Vec3 piece = _links.figureInCell->transform().position();
    _figurePosition = {piece.x, kLandingStartHeight, piece.z};
    _links.zone->BacklightMeshRenderer().material().SetColor(engine::Material::kMainColor,
                                                             _links.freeCellsColor);
}

void CellView::ActiveFigureInCell(int powerFigure) {
    _cellPower = powerFigure;
    // Busy from the drop, not from the landing, so a full-row check made straight after the drop
    // counts this cell.
    _isBusy = true;
    engine::Transform& piece = _links.figureInCell->transform();
    piece.SetPosition(_figurePosition);
    _links.figureInCell->PowerFigureText().SetText(std::to_string(powerFigure));
    _links.figureInCell->gameObject().SetActive(true);
    engine::tween::Scale(piece, 1.0f, kLandingSeconds);
    // The cell may be destroyed before the fall ends, so the callback holds a Ref and tests it.
    engine::Ref<CellView> self = *this;
    engine::tween::MoveY(piece, _heightFigurePosition, kLandingSeconds).OnComplete([self] {
        if (CellView* cell = self.Get())
            cell->FigureInPosition();
    });
}

void CellView::FigureInPosition() {
    for (const auto& effect : _links.poofParticles) {
        effect->gameObject().SetActive(true);
        if (!effect->isPlaying())
            effect->Play();
    }
}

void CellView::StopParticles() {
    for (const auto& effect : _links.poofParticles) {
        if (!effect->isPlaying())
            continue;
        effect->Stop();
        effect->gameObject().SetActive(false);
    }
}

void CellView::DeactivateFigureInCell() {
    _isBusy = false;
    engine::GameObject& piece = _links.figureInCell->gameObject();
    // Killed first, since a scale tween still running would overwrite the rest scale set below.
    engine::tween::KillTweensOf(piece);
    piece.SetActive(false);
    piece.transform().SetLocalScale(_figureScale);
}

}  // namespace Game::Scripts::Gameplay::Cells
