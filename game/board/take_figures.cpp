/*
 * Drags a figure by copying only x and z from the pointer's point, so differing hit heights under
 * the finger never change its height.
 */
#include "game/board/take_figures.hpp"

#include "engine/core/game_object.hpp"
#include "game/board/figures/figure_view.hpp"

namespace Game::Scripts::Gameplay {

void TakeFigures::MovedFigure(Figures::FigureView& currentFigure,
                              engine::Vec3 mousePosition) const {
    if (!_isTakeItem)
        return;
    currentFigure.transform().SetPosition({mousePosition.x, kDragHeight, mousePosition.z});
}

}  // namespace Game::Scripts::Gameplay
