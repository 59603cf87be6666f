#pragma once
// The board's authored content: the field (in the layout) and the figure templates (their own
// file), validated at start.
#include <vector>

#include "engine/core/math.hpp"
#include "game/board/figures/figure_data.hpp"
#include "game/combat/tower/tower_row.hpp"
#include "game/content/content_file.hpp"

namespace game {

struct FieldDefinition {
    Game::Scripts::Gameplay::Vector2Int size{5, 5};
    float cellSize = 1;
    engine::Vec3 position;  // the world position of cell (0, 0)
    float towersZ = 0;      // the towers stand at the end of the columns, at this depth
    engine::Vec3 supplyPosition;
    engine::Color cellColor, freeColor, busyColor, pieceColor;

    // The towers at the ends of the columns, for the combat builder.
    TowerRow Towers() const {
        return {.columns = size.x, .firstX = position.x, .spacing = cellSize, .z = towersZ};
    }

    static FieldDefinition Load(const ContentNode& field);
};

struct FigureDefinition {
    Game::Scripts::Gameplay::Figures::FigureData shape;
    int power = 1;
    engine::Vec3 spawnPosition;  // local to the supply area
    engine::Color color;

    static FigureDefinition Load(const ContentNode& figure,
                                 Game::Scripts::Gameplay::Vector2Int fieldSize);
};

struct BoardContent {
    FieldDefinition field;
    std::vector<FigureDefinition> figures;

    // `field` is the layout's field section, `figures` the figure file's list.
    static BoardContent Load(const ContentNode& field, const ContentNode& figures);
};

}  // namespace game
