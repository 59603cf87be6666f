#pragma once
// A figure's shape as authored: the offsets of its blocks from the anchor cell. The supply's
// figures are built from these; at run time the logic reads the figure's own offsets.
#include <vector>

#include "game/common/vector2_int.hpp"

namespace Game::Scripts::Gameplay::Figures {

struct FigureData {
    std::vector<Vector2Int> coordinateFigure;
    const std::vector<Vector2Int>& CoordinateFigure() const { return coordinateFigure; }
};

}  // namespace Game::Scripts::Gameplay::Figures
