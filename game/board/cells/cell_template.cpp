/*
 * Builds one board cell as a small tree of objects: a tile that takes the hits, and under it a
 * highlight, a puff and a one-block piece, each switched off once built. The children come first,
 * because the CellView added last is linked to components they already carry. After that, CellView
 * and Field drive the cell by switching those objects on and off.
 */
#include "game/board/cells/cell_template.hpp"

#include "engine/core/world.hpp"
#include "engine/fx/particle_effect.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/board/cells/cell_view.hpp"
#include "game/board/figures/figure_template.hpp"
#include "game/common/layers.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::Cells::CellView;
using Game::Scripts::Gameplay::Figures::FigureView;
using Game::Scripts::Gameplay::VIew::FieldBacklight;

constexpr float kTileHeight = 0.24f;
// With a cell size of 1 the drawn tile is 0.94 wide, leaving a 0.06 gap to its neighbour, and the
// 0.9 highlight stays 0.02 inside the tile's edge on each side.
constexpr float kTileFill = 0.94f;
constexpr float kHighlightFill = 0.9f;
// Keep equal to the scale CellView restores when it empties a cell, or the first landing would
// start at a different size from later ones.
constexpr float kPieceRestScale = 0.75f;

engine::Ref<FieldBacklight> AddHighlight(engine::GameObject& cell, float size,
                                         engine::Color colour) {
    engine::GameObject& go = cell.world().CreateObject("Backlight", &cell.transform());
    // 0.24 / 2 + 0.01 = 0.13, just above the tile's top face, so the two surfaces do not share a
    // plane and flicker.
    go.transform().SetLocalPosition({0, kTileHeight / 2 + 0.01f, 0});
    go.transform().SetLocalRotation(engine::Quat::Euler(90, 0, 0));
    auto& quad = go.AddComponent<engine::MeshRenderer>(
        engine::WorldShape::Quad, engine::Vec3{size * kHighlightFill, size * kHighlightFill, 1},
        colour);
    auto& zone = go.AddComponent<FieldBacklight>();
    zone.Link({.backlightMeshRenderer = quad});
    go.SetActive(false);
    return zone;
}

engine::Ref<engine::ParticleEffect> AddPuff(engine::GameObject& cell, engine::Color colour) {
    engine::GameObject& go = cell.world().CreateObject("Poof", &cell.transform());
    go.transform().SetLocalPosition({0, kTileHeight, 0});
    auto& puff = go.AddComponent<engine::ParticleEffect>();
    puff.duration = 0.4f;
    puff.particleCount = 10;
    puff.spread = 0.8f;
    puff.color = colour;
    puff.deactivateOnFinish = true;
    go.SetActive(false);
    return puff;
}

}  // namespace

engine::Template MakeCellTemplate(const FieldDefinition& field,
                                  engine::Ref<engine::Transform> labels) {
    return {
        "Cell", [field, labels](engine::GameObject& root) {
            const float size = field.cellSize;
            root.SetLayer(game::kCellsLayer);
            // The collider spans the whole cell while the drawn box is smaller, so a drop over the
            // gap between two tiles still hits a cell.
            root.AddComponent<engine::BoxCollider>(engine::Vec3{},
                                                   engine::Vec3{size, kTileHeight, size});
            root.AddComponent<engine::MeshRenderer>(
                engine::WorldShape::Box,
                engine::Vec3{size * kTileFill, kTileHeight, size * kTileFill}, field.cellColor);

            engine::Ref<FieldBacklight> zone = AddHighlight(root, size, field.freeColor);
            engine::Ref<engine::ParticleEffect> puff = AddPuff(root, field.pieceColor);
            engine::GameObject& piece = root.world().CreateObject("Figure", &root.transform());
            piece.transform().SetLocalPosition({0, kTileHeight, 0});
            piece.transform().SetLocalScale(kPieceRestScale);
            // Adds the FigureView that the link below looks up, so it has to run before it.
            BuildCellPiece(piece, size, field.pieceColor, *labels);
            piece.SetActive(false);
            root.AddComponent<CellView>().Link({.poofParticles = {puff},
                                                .figureInCell = piece.GetComponent<FigureView>(),
                                                .zone = zone,
                                                .freeCellsColor = field.freeColor});
        }};
}

}  // namespace game
