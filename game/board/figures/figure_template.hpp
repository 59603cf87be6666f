#pragma once
// Figure objects built from their authored definitions: coloured blocks laid out like the
// field's cells, a power label, and, for the supply's figures, one pick-up box per block.
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "game/board/board_content.hpp"

namespace game {

// A supply figure. `labels` is the screen canvas that holds the power labels.
engine::Template MakeFigureTemplate(const FigureDefinition& definition, float cellSize,
                                    engine::Ref<engine::Transform> labels);

// Makes `piece` the one-block figure that shows a cell's power.
void BuildCellPiece(engine::GameObject& piece, float cellSize, engine::Color colour,
                    engine::Transform& labels);

}  // namespace game
