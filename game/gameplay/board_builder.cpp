/*
 * Builds the board's objects in the order their links need: the label canvas first, since towers,
 * cells and figures all put their labels on it, then the towers for the field, and the tutorial
 * for the figure pool. The finished objects go back to the caller as references in BoardObjects.
 */
#include "game/gameplay/board_builder.hpp"

#include <string>

#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "game/gameplay/cells/cell_template.hpp"
#include "game/gameplay/figures/figure_template.hpp"
#include "game/ui/world_label.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::TowerView;
using Game::Scripts::Gameplay::TutorialController;
using Game::Scripts::Gameplay::Cells::Field;
using Game::Scripts::Gameplay::Figures::FigurePool;

constexpr engine::Vec3 kTowerSize{0.8f, 1.4f, 0.8f};
constexpr engine::Color kTowerColour{0.36f, 0.48f, 0.85f, 1};
constexpr float kTowerLabelSize = 72;
// Below the windows, so a window covers the board's labels.
constexpr int kLabelsSortOrder = -1;

// A tower's origin is its top, where the pieces land; its model hangs below.
TowerView& BuildTower(engine::World& world, engine::Transform& labels, int column,
                      engine::Vec3 top) {
    engine::GameObject& go = world.CreateObject("Tower (" + std::to_string(column) + ")");
    go.transform().SetPosition(top);
    engine::GameObject& model = world.CreateObject("Model", &go.transform());
    // The box is centred on its node, so lowering it by half its height, 0.7, brings its top level
    // with the tower's origin.
    model.transform().SetLocalPosition({0, -kTowerSize.y / 2, 0});
    model.AddComponent<engine::MeshRenderer>(engine::WorldShape::Box, kTowerSize, kTowerColour);
    auto& tower = go.AddComponent<TowerView>();
    // The pulse scales the model's node and not the tower's own, so the landing point stays put.
    // The label opens with the power the new tower already holds.
    tower.Link({.scaleModel = model.transform(),
                .powerText = UI::AttachWorldLabel(go, labels, {0, 0.5f, 0}, kTowerLabelSize,
                                                  std::to_string(tower.TowerPower()))});
    return tower;
}

}  // namespace

BoardObjects BuildBoard(engine::World& world, const BoardContent& board) {
    const FieldDefinition& f = board.field;
    BoardObjects built;

    engine::GameObject& labelsObject = world.CreateObject("BoardLabels");
    labelsObject.AddComponent<engine::Canvas>().SetSortOrder(kLabelsSortOrder);
    engine::Transform& labels = labelsObject.transform();

    for (int x = 0; x < f.size.x; ++x) {
        // Columns run towards smaller x: with the field at x = 2 and a cell size of 1, columns 0
        // to 4 stand at 2, 1, 0, −1 and −2. The top's height equals the model's, so the tower's
        // foot rests on y = 0.
        engine::Vec3 top{f.position.x - x * f.cellSize, kTowerSize.y, f.towersZ};
        // Added in column order, so a tower's index in the list is its column.
        built.towers.push_back(BuildTower(world, labels, x, top));
    }

    built.tutorialController =
        world.CreateObject("TutorialController").AddComponent<TutorialController>();

    engine::GameObject& fieldObject = world.CreateObject("Field");
    fieldObject.transform().SetPosition(f.position);
    auto& field = fieldObject.AddComponent<Field>();
    // Cells are made from a template that shares the field's definition, so their spacing and the
    // field's size come from the same content.
    field.Link({.towerViews = built.towers,
                .cell = MakeCellTemplate(f, labels),
                .freeCellsColor = f.freeColor,
                .busyCellsColor = f.busyColor,
                .sizeField = f.size,
                .cellSize = f.cellSize});
    built.field = field;

    engine::GameObject& supplyArea = world.CreateObject("FigureParent");
    supplyArea.transform().SetPosition(f.supplyPosition);
    auto& pool = world.CreateObject("FigurePool").AddComponent<FigurePool>();
    std::vector<engine::Template> figures;
    // Figures take the field's cell size, which keeps their pieces to the scale of the cells they
    // are dropped on.
    for (const FigureDefinition& figure : board.figures)
        figures.push_back(MakeFigureTemplate(figure, f.cellSize, labels));
    // The supply area is the figures' parent because their spawn positions are local to it.
    pool.Link({.allFiguresPrefab = std::move(figures),
               .figureParent = supplyArea.transform(),
               .tutorialController = built.tutorialController});
    built.figurePool = pool;
    return built;
}

}  // namespace game
