#pragma once
// The board's authored content: the field (in the layout) and the figure templates (their own
// file), validated at start.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/gameplay/figures/figure_data.hpp"

namespace game {

struct FieldDefinition {
    Game::Scripts::Gameplay::Vector2Int size{5, 5};
    float cellSize = 1;
    engine::Vec3 position;  // the world position of cell (0, 0)
    float towersZ = 0;      // the towers stand at the end of the columns, at this depth
    engine::Vec3 supplyPosition;
    engine::Color cellColor, freeColor, busyColor, pieceColor;
};

struct FigureDefinition {
    Game::Scripts::Gameplay::Figures::FigureData shape;
    int power = 1;
    engine::Vec3 spawnPosition;  // local to the supply area
    engine::Color color;
};

struct BoardContent {
    FieldDefinition field;
    std::vector<FigureDefinition> figures;
};

// Reads the "field" section of layout.json and figures.json under `root`; throws ContentError
// naming the file and the field.
BoardContent LoadBoardContent(const std::string& root);

}  // namespace game
