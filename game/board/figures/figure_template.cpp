/*
 * Lays out a figure as one box per block under a root that also carries a single power label and
 * the FigureView. AddFigure does this for supply figures and for the piece inside a cell alike.
 * Supply figures then get a layer and colliders so they can be picked up; a cell's piece gets
 * neither, and CellView rewrites its label at each landing.
 */
#include "game/board/figures/figure_template.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/board/figures/figure_view.hpp"
#include "game/common/layers.hpp"
#include "game/ui/world_label.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::Vector2Int;
using Game::Scripts::Gameplay::Figures::FigureView;

constexpr float kBlockHeight = 0.3f;
constexpr float kBlockFill = 0.92f;  // of the cell, so neighbouring blocks read apart
constexpr float kLabelSize = 64;

// Where a block of offset (dx, dy) sits: the same axes as the field's cells.
engine::Vec3 BlockPosition(Vector2Int offset, float cellSize) {
    // An offset of (2, 1) with cell size 0.5 gives (-1, 0, -0.5). Field places its cells by the
    // same formula, so the signs must change in both places or blocks would no longer line up with
    // the cells they fill.
    return {-offset.x * cellSize, 0, -offset.y * cellSize};
}

void AddFigure(engine::GameObject& root, const std::vector<Vector2Int>& blocks, int power,
               engine::Vec3 spawnPosition, float cellSize, engine::Color colour,
               engine::Transform& labels) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        engine::GameObject& block =
            root.world().CreateObject("Block (" + std::to_string(i) + ")", &root.transform());
        block.transform().SetLocalPosition(BlockPosition(blocks[i], cellSize));
        const float side = cellSize * kBlockFill;
        block.AddComponent<engine::MeshRenderer>(engine::WorldShape::Box,
                                                 engine::Vec3{side, kBlockHeight, side}, colour);
    }
    engine::Text& label = UI::AttachWorldLabel(root, labels, {0, kBlockHeight / 2, 0}, kLabelSize,
                                               std::to_string(power));
    root.AddComponent<FigureView>().Link({.figurePositions = blocks,
                                          .powerFigureText = label,
                                          .spawnPosition = spawnPosition,
                                          .powerFigure = power});
}

}  // namespace

engine::Template MakeFigureTemplate(const FigureDefinition& definition, float cellSize,
                                    engine::Ref<engine::Transform> labels) {
    // The definition is captured by value, so building a figure later does not depend on the
    // caller's object.
    return {"Figure", [definition, cellSize, labels](engine::GameObject& root) {
                const auto& blocks = definition.shape.CoordinateFigure();
                AddFigure(root, blocks, definition.power, definition.spawnPosition, cellSize,
                          definition.color, *labels);
                root.SetLayer(game::kFigureLayer);
                // The boxes sit on the root, not on the blocks, because a press looks for the
                // FigureView on the object whose collider was hit. Each box spans the full cell,
                // so the gaps between blocks can be grabbed too.
                for (Vector2Int offset : blocks)
                    root.AddComponent<engine::BoxCollider>(
                        BlockPosition(offset, cellSize),
                        engine::Vec3{cellSize, kBlockHeight * 2, cellSize});
            }};
}

void BuildCellPiece(engine::GameObject& piece, float cellSize, engine::Color colour,
                    engine::Transform& labels) {
    // One block on the anchor itself, with power 1 to match the value a new CellView starts with.
    AddFigure(piece, {{0, 0}}, 1, {}, cellSize, colour, labels);
}

}  // namespace game
